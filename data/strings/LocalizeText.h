#pragma once
#include "core/ArchitectureCoreUI.h"
#include "engine/ui/Text.h"

namespace Orvo::UISystem {

// A label whose Japanese text is a key of the string table: it shows the text of the language
// shown (as every label does through ContentTranslations); useLocalize asks lint to hold the
// table to a row for it.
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
