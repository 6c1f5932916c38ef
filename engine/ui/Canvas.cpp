/*
 * Fits a root canvas to the reference screen whatever its parents' position and scale, and leaves
 * nested canvases untouched.
 */
#include "engine/ui/Canvas.h"

#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/ui/RectTransform.h"

namespace gh {

GH_COMPONENT(Canvas, "Canvas");
GH_DOCS({"Canvas",
         "The root of a drawn interface: a canvas with none above it covers the 1080 x 1920 reference screen "
         "(origin lower left, y up)."},
        {"Canvas.sortingOrder", "Canvases draw in this order, higher on top."},
        {"Canvas.camera", "The camera it renders with (the scene's main camera, typically)."});

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::DriveRect() {
    if (!isRootCanvas()) return;
    Transform* t = transform();
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
        // With both anchors at one point, sizeDelta is the whole size and does not stretch with a
        // parent.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = RectTransform::kReferenceSize;
    }
    // The inverse cancels the parents' scale: under a scale of 2 the canvas gets 0.5, so its world
    // scale is 1. A zero scale has no inverse and gives 1.
    Vec3 scale = t->parent() ? t->parent()->lossyScale() : Vec3::one();
    auto inverse = [](float s) { return s == 0 ? 1.0f : 1.0f / s; };
    t->localScale = {inverse(scale.x), inverse(scale.y), inverse(scale.z)};
    Vec3 centre{RectTransform::kReferenceSize.x / 2, RectTransform::kReferenceSize.y / 2, t->position().z};
    t->SetPosition(centre);
}

}  // namespace gh
