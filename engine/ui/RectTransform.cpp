/*
 * Converts between the stored form of a rectangle (sizeDelta, anchors, pivot, localPosition) and
 * its size, corners and offsets. Sizes are computed on demand, up through the parents while
 * anchors stretch, so nothing is cached. The offset setters work out a corner in the parent's
 * units and hand both corners to SetRectInParent, which writes size and position back.
 */
#include "engine/ui/RectTransform.h"

namespace gh {

Vec2 RectTransform::ParentSize() const {
    if (auto* p = parentRect()) return p->size();
    return kReferenceSize;
}

Vec2 RectTransform::size() const {
    Vec2 spread{anchorMax.x - anchorMin.x, anchorMax.y - anchorMin.y};
    if (spread.x == 0 && spread.y == 0) return sizeDelta;
    Vec2 parentSize = ParentSize();
    // With anchors 0 to 1 across a 1080 wide parent, a sizeDelta.x of -40 gives 1040. An axis
    // whose anchors coincide adds nothing.
    return {sizeDelta.x + spread.x * parentSize.x, sizeDelta.y + spread.y * parentSize.y};
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 current = this->size();
    // The anchored share does not depend on sizeDelta, so adding the difference is enough: going
    // from 1040 to 1000 turns -40 into -80.
    sizeDelta = {sizeDelta.x + size.x - current.x, sizeDelta.y + size.y - current.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::WorldRect() const {
    Vec3 p = position();
    Vec3 scale = lossyScale();
    Rect local = rect();
    float x0 = p.x + local.x * scale.x, x1 = p.x + local.xMax() * scale.x;
    float y0 = p.y + local.y * scale.y, y1 = p.y + local.yMax() * scale.y;
    // A negative scale swaps the corners; min and abs keep the width and height non-negative.
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect RectTransform::ParentLocalRect() const {
    if (auto* p = parentRect()) return p->rect();
    // A root is placed against the reference screen, whose pivot is its lower-left corner.
    return {0, 0, kReferenceSize.x, kReferenceSize.y};
}

Rect RectTransform::RectInParent() const {
    Vec2 s = size();
    Vec2 lower{localPosition.x - pivot.x * s.x, localPosition.y - pivot.y * s.y};
    return {lower.x, lower.y, s.x, s.y};
}

void RectTransform::SetRectInParent(Vec2 min, Vec2 max) {
    SetSize({max.x - min.x, max.y - min.y});
    Vec2 s = size();
    // The pivot lies inside the new rectangle, so the size must be set before the position is
    // derived from it.
    localPosition = {min.x + pivot.x * s.x, min.y + pivot.y * s.y, localPosition.z};
}

Vec2 RectTransform::offsetMin() const {
    Rect p = ParentLocalRect();
    Rect r = RectInParent();
    return {r.x - (p.x + anchorMin.x * p.width), r.y - (p.y + anchorMin.y * p.height)};
}

Vec2 RectTransform::offsetMax() const {
    Rect p = ParentLocalRect();
    Rect r = RectInParent();
    return {r.xMax() - (p.x + anchorMax.x * p.width), r.yMax() - (p.y + anchorMax.y * p.height)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    Rect p = ParentLocalRect();
    Vec2 min{p.x + anchorMin.x * p.width + offset.x, p.y + anchorMin.y * p.height + offset.y};
    SetRectInParent(min, RectInParent().max());
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Rect p = ParentLocalRect();
    Vec2 max{p.x + anchorMax.x * p.width + offset.x, p.y + anchorMax.y * p.height + offset.y};
    SetRectInParent(RectInParent().min(), max);
}

void RectTransform::StretchToParent() {
    // Anchors come first because both offset setters measure from them.
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

}  // namespace gh
