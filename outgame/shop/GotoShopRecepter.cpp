/*
 * Forwards a click on the button of the same object to the controller's GotoShop; without a button
 * it does nothing.
 */
#include "outgame/shop/GotoShopRecepter.h"

#include "engine/object/Registry.h"
#include "engine/ui/Button.h"
#include "outgame/controller/EscapeOutInterfaces.h"

GH_COMPONENT(Orvo::WVRNEscape::GotoShopRecepter, "GotoShopRecepter");

namespace Orvo::WVRNEscape {

void GotoShopRecepter::Start() {
    auto* button = GetComponent<gh::Button>();
    if (!button) return;
    gh::Ref<GotoShopRecepter> self = this;
    button->onClick.AddListener([self] {
        // The component or the controller may be gone when the click comes.
        if (!self) return;
        if (auto* controller = self->Controller()) controller->GotoShop();
    });
}

}  // namespace Orvo::WVRNEscape
