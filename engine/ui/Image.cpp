/*
 * Works out an image's geometry: the area its picture covers within the world rectangle, and the
 * resize to the picture's own size, both from the active sprite, so an override counts too.
 */
#include "engine/ui/Image.h"

#include "engine/object/Docs.h"
#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(Image, "Image");
GH_DOCS({"Image",
         "A picture filling its rectangle, tinted by its colour; without a picture, a plain rectangle of the "
         "colour."},
        {"Image.sprite", "The picture (none: a plain rectangle)."},
        {"Image.color", "The tint; its alpha fades the picture."},
        {"Image.raycastTarget", "Taps on it stop here (and reach its buttons and events)."},
        {"Image.preserveAspect", "Keeps the picture's proportions, centred in the rectangle."});

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    const auto& s = activeSprite();
    if (rt && s) rt->SetSize(s->size);
}

Rect Image::DrawRect() const {
    auto* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->WorldRect();
    const auto& s = activeSprite();
    if (!preserveAspect || !s || s->size.x <= 0 || s->size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    // A 200 x 100 sprite has aspect 2; in a 300 x 300 rectangle, whose ratio 1 is smaller, the
    // width limits it: 300 x 150, leaving 75 units free above and below.
    float aspect = s->size.x / s->size.y;
    Vec2 fit =
        r.width / r.height > aspect ? Vec2{r.height * aspect, r.height} : Vec2{r.width, r.width / aspect};
    Vec2 c = r.center();
    return {c.x - fit.x / 2, c.y - fit.y / 2, fit.x, fit.y};
}

}  // namespace gh
