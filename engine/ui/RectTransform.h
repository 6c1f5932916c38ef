#pragma once
#include "engine/core/Math.h"
#include "engine/object/Transform.h"

namespace gh {

// A rectangle for user-interface layout. `position` (localPosition) is the pivot's offset from the
// parent's pivot; anchors only matter for stretching, where the size follows the parent's rect.
class RectTransform : public Transform {
  public:
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    const char* TypeName() const override { return "RectTransform"; }

    // The rectangle's size in local units: sizeDelta plus the anchored share of the parent's size.
    Vec2 size() const;
    void SetSize(Vec2 size);
};

}  // namespace gh
