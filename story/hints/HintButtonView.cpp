/*
 * Stores a hint and has its button hand that hint to a given action when tapped, once UnLock has
 * made the button pressable.
 */
#include "story/hints/HintButtonView.h"

#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::ADVGame::HintButtonView, "HintButtonView");

namespace Orvo::ADVGame {

void HintButtonView::Initialize(const HintEntity& given, std::function<void(const HintEntity&)> onTapAction) {
    hint = given;
    if (!button || !onTapAction) return;
    gh::Ref<HintButtonView> self = this;
    button->onClick.AddListener([self, onTapAction] {
        // Tested at tap time, so a tap after the view is destroyed does nothing.
        if (self) onTapAction(self->hint);
    });
}

void HintButtonView::UnLock() {
    if (lockDisplay) lockDisplay->SetActive(false);
    if (button) button->interactable = true;
}

}  // namespace Orvo::ADVGame
