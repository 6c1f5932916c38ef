/*
 * Runs the click listeners only while the control is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(Button, "Button");

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace gh
