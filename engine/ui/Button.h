#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace gh {

// A control that runs its onClick listeners when pressed and released over it, if interactable.
// Scene files may give calls: "onClick": [{"target": {"ref": "id", "component": "T"}, "method": "M"}].
class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    static void Fields(FieldSet<Button>& f) {
        f.Inherit<Selectable>();
        f("onClick", &Button::onClick);
    }

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace gh
