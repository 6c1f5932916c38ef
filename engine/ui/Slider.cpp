/*
 * Keeps a number within a range and positions the fill and handle to match. Pointer input becomes
 * a fraction of the slider's world rectangle, then a value for SetValue; every stored value passes
 * through Fit and is followed by Place.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(Slider, "Slider");
GH_METHOD(Slider, "SetValue", &Slider::SetValue);
GH_METHOD(Slider, "Step", &Slider::Step);

float Slider::Fit(float value) const {
    // The limits may be given in reverse order, while std::clamp requires low <= high. NaN and
    // infinities become the lower limit.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    // Also works for a reversed range: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25. Equal
    // limits would divide by zero.
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Fit(value);
    Place();
}

void Slider::SetValue(float value) {
    float fitted = Fit(value);
    // Compared before value_ is overwritten. Placement runs even when nothing changed.
    bool changed = fitted != value_;
    SetValueWithoutNotify(fitted);
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::Awake() {
    Selectable::Awake();
    // Fits and places the initial value without notifying listeners.
    SetValueWithoutNotify(value_);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::SetFromPointer(Vec2 point) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    Rect area = rect->WorldRect();
    if (area.width <= 0) return;
    // With the left edge at 100 and a width of 400, a pointer at 200 gives 0.25; beyond the edges
    // it sticks to 0 or 1.
    float t = std::clamp((point.x - area.x) / area.width, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Place() {
    float t = normalizedValue();
    if (fillRect) {
        // The fill keeps its own height and stretches from the left edge to the value.
        float height = fillRect->size().y;
        // The height was read first because moving anchors can change size(). The offsets follow,
        // since they are measured from the new anchors.
        fillRect->anchorMin = {0, 0.5f};
        fillRect->anchorMax = {t, 0.5f};
        fillRect->SetOffsetMin({0, -height / 2});
        fillRect->SetOffsetMax({0, height / 2});
    }
    if (handleRect) {
        // The handle keeps its own size; only its anchor point moves along the slider.
        Vec2 size = handleRect->size();
        handleRect->anchorMin = handleRect->anchorMax = {t, 0.5f};
        handleRect->SetOffsetMin({-size.x / 2, -size.y / 2});
        handleRect->SetOffsetMax({size.x / 2, size.y / 2});
    }
}

}  // namespace gh
