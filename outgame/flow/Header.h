#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvo::WVRNEscape {

// The bar across the top of an out-game screen. Its title is set in the scene file; a button on
// it may open the settings screen.
class Header : public gh::Component {
  public:
    static constexpr const char* kMenuScene = "Settings";

    void GotoMenu();

    gh::Ref<gh::Text> title;
    gh::Ref<gh::Button> returnButton;

    static void Fields(gh::FieldSet<Header>& f) {
        f("title", &Header::title);
        f("returnButton", &Header::returnButton);
    }
};

}  // namespace Orvo::WVRNEscape
