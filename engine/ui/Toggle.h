#pragma once
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace gh {

// An on/off control: a tap flips it. Its `graphic` (a check mark, a switch's "on" face) is
// shown exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    static void Fields(FieldSet<Toggle>& f) {
        f.Inherit<Selectable>();
        f("graphic", &Toggle::graphic);
        f("isOn", &Toggle::isOn_);
        f("onValueChanged", &Toggle::onValueChanged);
    }

    bool isOn() const { return isOn_; }
    // Listeners hear a change only.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void Show();

    bool isOn_ = false;
};

}  // namespace gh
