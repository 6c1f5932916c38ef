/*
 * Turns presses and interactability into one of three states and shows it on the target graphic by
 * tint, swapped sprite or animation. Pointer events and disabling apply the state at once; other
 * changes wait for LateUpdate, which compares the control's fields with what was last shown or
 * finds it marked stale by RefreshTree or by being enabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace gh {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && !CanvasGroup::Disabling(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic.IsSet()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a control disabled while held does not come back
    // pressed.
    pressed_ = false;
    ApplyState();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyState();
}

void Selectable::LateUpdate() {
    if (shown_ && !stale_ && interactable == shownInteractable_ && transition == shownTransition_) return;
    ApplyState();
}

void Selectable::RefreshTree(GameObject* root) {
    World::ForEachActiveComponent(root, [](Component* c) {
        if (auto* s = dynamic_cast<Selectable*>(c)) s->stale_ = true;
    });
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::ApplyState() {
    State state = CurrentState();
    // Recorded before the early return below: when interactable is switched on under a group that
    // still disables the control, the state stays Disabled, and LateUpdate would otherwise repeat
    // this work every frame.
    stale_ = false;
    shownInteractable_ = interactable;
    if (shown_ && state == shownState_ && transition == shownTransition_) return;
    // Leaving a transition undoes what it showed, so switching to None shows the plain graphic.
    if (shown_ && transition != shownTransition_) {
        Transition now = transition;
        // Show reads the member, so the old transition is put back for the one call.
        transition = shownTransition_;
        Show(State::Normal);
        transition = now;
    }
    Show(state);
    shown_ = true;
    shownState_ = state;
    shownTransition_ = transition;
}

void Selectable::Show(State state) {
    Graphic* target = targetGraphic.get();
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            if (!target) break;
            Color c = state == State::Pressed    ? colors.pressedColor
                      : state == State::Disabled ? colors.disabledColor
                                                 : colors.normalColor;
            float m = colors.colorMultiplier;
            // Clamped after multiplying: with a multiplier of 2, a channel of 0.4 gives 0.8 and
            // one of 0.7 gives 1 instead of 1.4.
            target->tint = {Clamp01(c.r * m), Clamp01(c.g * m), Clamp01(c.b * m), Clamp01(c.a * m)};
            break;
        }
        case Transition::SpriteSwap: {
            auto* image = dynamic_cast<Image*>(target);
            if (!image) break;
            // A null here, for Normal or for a state without a sprite, makes the image fall back
            // to its own sprite.
            image->overrideSprite = state == State::Pressed    ? spriteState.pressedSprite
                                    : state == State::Disabled ? spriteState.disabledSprite
                                                               : nullptr;
            break;
        }
        case Transition::Animation: {
            auto* animator = GetComponent<Animator>();
            const std::string& name = state == State::Pressed    ? animationTriggers.pressedTrigger
                                      : state == State::Disabled ? animationTriggers.disabledTrigger
                                                                 : animationTriggers.normalTrigger;
            if (animator && animator->HasState(name)) animator->Play(name);
            break;
        }
    }
}

}  // namespace gh
