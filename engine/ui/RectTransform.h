#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/object/Transform.h"

namespace gh {

// An axis-aligned rectangle: (x, y) is the lower-left corner (y grows upward).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// A rectangle for user-interface layout, in reference units (1080 x 1920 screen, y up).
// `localPosition` is the pivot's offset from the parent's pivot; the anchors only decide how the
// size follows the parent: with anchorMin == anchorMax the size is `sizeDelta`, otherwise
// `sizeDelta` is added to the anchored share of the parent's size (a stretching rectangle).
// A root rectangle's parent is the reference screen.
class RectTransform : public Transform {
  public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    const char* TypeName() const override { return "RectTransform"; }

    // The rectangle's size in local units: sizeDelta plus the anchored share of the parent's size.
    Vec2 size() const;
    void SetSize(Vec2 size);
    // The rectangle in local units, relative to the pivot (x, y is its lower-left corner).
    Rect rect() const;
    // The rectangle in world (screen reference) units, scale applied.
    Rect WorldRect() const;
    Vec2 worldCenter() const { return WorldRect().center(); }
    // Places the pivot at this offset from the parent's pivot (the xy of localPosition).
    void SetAnchoredPosition(Vec2 p) { localPosition = {p.x, p.y, localPosition.z}; }

    // Distances of the lower-left and upper-right corners from the anchor corners in the parent's
    // rectangle. Setting both to zero with anchors (0,0)-(1,1) makes the rectangle fill its parent.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Anchors (0,0)-(1,1) with both offsets zero.
    void StretchToParent();

    RectTransform* parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

  private:
    Vec2 ParentSize() const;
    Rect ParentLocalRect() const;  // the parent's rectangle relative to the parent's pivot
    Rect RectInParent() const;     // this rectangle in the parent's local units
    void SetRectInParent(Vec2 min, Vec2 max);
};

}  // namespace gh
