/*
 * Keeps an on/off state and its graphic in step; clicks and SetIsOn store and show the new state
 * before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(Toggle, "Toggle");
GH_METHOD(Toggle, "SetIsOn", &Toggle::SetIsOn);

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
}

void Toggle::SetIsOn(bool on) {
    bool changed = on != isOn_;
    SetIsOnWithoutNotify(on);
    if (changed) onValueChanged.Invoke(isOn_);
}

void Toggle::Awake() {
    Selectable::Awake();
    // Reading the isOn field sets isOn_ without calling Show.
    Show();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Show() {
    if (graphic) graphic->gameObject()->SetActive(isOn_);
}

}  // namespace gh
