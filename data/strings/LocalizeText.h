#pragma once
#include "core/ArchitectureCoreUI.h"
#include "engine/ui/Text.h"

namespace Orvo::UISystem {

// A label that shows the selected language's text for its Japanese text when it starts.
class LocalizeText : public gh::Text, public ArchitectureCore::UI::IView {
  public:
    bool useLocalize = false;

    static void Fields(gh::FieldSet<LocalizeText>& f) {
        f.Inherit<gh::Text>();
        f("useLocalize", &LocalizeText::useLocalize);
    }

    void Start() override;
};

}  // namespace Orvo::UISystem
