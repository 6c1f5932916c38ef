#pragma once
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace gh {

// A horizontal slider: pressing or dragging on it sets the value from the pointer's place
// between its left and right edges. The fill stretches from the left edge to the value and the
// handle sits at it; both are placed each time the value changes.
class Slider : public Selectable, public IDragHandler {
  public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    static void Fields(FieldSet<Slider>& f) {
        f.Inherit<Selectable>();
        f("fillRect", &Slider::fillRect);
        f("handleRect", &Slider::handleRect);
        f("minValue", &Slider::minValue);
        f("maxValue", &Slider::maxValue);
        f("wholeNumbers", &Slider::wholeNumbers);
        f("value", &Slider::value_);
        f("onValueChanged", &Slider::onValueChanged);
    }

    float value() const { return value_; }
    // Clamps (and rounds, with wholeNumbers) the value; listeners hear a change only.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Moves the value by `delta` (a "+" or "-" button beside the slider).
    void Step(float delta) { SetValue(value_ + delta); }
    // The value's place between minValue (0) and maxValue (1).
    float normalizedValue() const;

    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    float Fit(float value) const;
    void SetFromPointer(Vec2 point);
    void Place();

    float value_ = 0;
};

}  // namespace gh
