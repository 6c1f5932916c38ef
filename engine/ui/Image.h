#pragma once
#include <memory>

#include "engine/media/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gh {

// A picture filling its rectangle, tinted by its colour. Without a sprite it draws a plain
// rectangle of its colour.
class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    // Drawn instead of `sprite` while set (a button's pressed picture). Not saved.
    std::shared_ptr<Sprite> overrideSprite;

    static void Fields(FieldSet<Image>& f) {
        f("sprite", &Image::sprite);
        f("color", &Image::color);
        f("raycastTarget", &Image::raycastTarget);
        f("preserveAspect", &Image::preserveAspect);
    }

    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();
    // Where the picture lands in world units: the rectangle, or the largest part of it with the
    // sprite's proportions, centred, when preserveAspect is on.
    Rect DrawRect() const;
};

}  // namespace gh
