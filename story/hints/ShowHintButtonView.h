#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Orvo::WVRNEscape {

// A hint page button kept out of use: its scene makes it not pressable when it starts.
class ShowHintButtonView : public gh::Component {
  public:
    gh::Ref<gh::Button> button;
    std::string url;

    void Start() override;

    static void Fields(gh::FieldSet<ShowHintButtonView>& f) {
        f("button", &ShowHintButtonView::button);
        f("url", &ShowHintButtonView::url);
    }
};

}  // namespace Orvo::WVRNEscape
