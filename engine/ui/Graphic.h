#pragma once
#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace gh {

class Canvas;
class RectTransform;

// Base of everything drawn on a canvas (pictures and labels): a colour and whether presses may
// land on it.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplies `color` while a control shows a state (pressed, disabled). Not saved.
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object, or nullptr when it is not on one.
    Canvas* canvas() const;
    // color * tint.
    Color drawColor() const;
};

}  // namespace gh
