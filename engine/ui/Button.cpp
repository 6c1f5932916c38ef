/*
 * Runs the button's onClick calls when a pointer click arrives.
 */
#include "engine/ui/Button.h"

#include "engine/object/Docs.h"
#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(Button, "Button");
GH_DOCS({"Button",
         "A control that runs its onClick calls when pressed and released over it, while interactable."},
        {"Selectable.interactable", "Takes taps; off, it shows its disabled colour."},
        {"Selectable.transition", "How a press shows: a colour tint, a picture swap, or nothing."},
        {"Selectable.targetGraphic", "The graphic the transition tints (none: the object's own)."},
        {"Button.onClick", "The calls made on a tap: each a method of a component of this file's objects."});

// Interactability is checked when the click arrives, so a button switched off between press and
// release makes no calls.
void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace gh
