/*
 * Moves a picture along with the pointer and, on release, sends it home and reports a drop if the
 * pointer is over the target.
 */
#include "tests/player/DemoDrag.h"

#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/ui/RectTransform.h"

namespace gh::test {

GH_COMPONENT(DemoDrag, "DemoDrag");

void DemoDrag::OnBeginDrag(PointerEventData&) { home_ = transform()->localPosition; }

void DemoDrag::OnDrag(PointerEventData& eventData) {
    // Pointer movement is converted to the parent's scale: at 0.5, a movement of 10 becomes 20
    // local units. A zero scale is replaced by 1 to avoid dividing by it.
    Vec3 scale = transform()->parent() ? transform()->parent()->lossyScale() : Vec3::one();
    transform()->localPosition.x += eventData.delta.x / (scale.x ? scale.x : 1);
    transform()->localPosition.y += eventData.delta.y / (scale.y ? scale.y : 1);
}

void DemoDrag::OnEndDrag(PointerEventData& eventData) {
    transform()->localPosition = home_;
    auto* rect = target ? dynamic_cast<RectTransform*>(target->transform()) : nullptr;
    // The pointer's position decides, so it does not matter that the picture has already gone
    // home.
    if (!rect || !rect->WorldRect().Contains(eventData.position)) return;
    Log::Info("demo: " + gameObject()->name + " dropped on " + target->name);
    onDropped.Invoke();
}

}  // namespace gh::test
