/*
 * Hooks a button's click in Awake and passes each press on to the game controller's ClearUserData,
 * doing nothing when no controller is found.
 */
#include "escape/view/StartButtonView.h"

#include "engine/object/Registry.h"
#include "engine/ui/Button.h"
#include "escape/controller/EscapeGameController.h"

GH_COMPONENT(Orvo::EscapeFramework::StartButtonView, "StartButtonView");

namespace Orvo::EscapeFramework {

void StartButtonView::Awake() {
    auto* button = GetComponent<gh::Button>();
    if (!button) button = gameObject()->AddComponent<gh::Button>();
    gh::Ref<StartButtonView> self = this;
    // The listener holds a Ref and tests it on each press, instead of relying on a raw this.
    button->onClick.AddListener([self] {
        if (self) self->ClearUserDate();
    });
}

void StartButtonView::ClearUserDate() {
    if (auto* controller = ViewExtensions::GetController<EscapeGameController>(this))
        controller->ClearUserData();
}

}  // namespace Orvo::EscapeFramework
