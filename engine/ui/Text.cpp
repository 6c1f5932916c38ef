#include "engine/ui/Text.h"

#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(Text, "Text");

TextSettings Text::Settings() const {
    TextSettings s;
    s.style = {fontSize, color, fontStyle};
    s.style.color.a = 1;  // alpha is applied when drawing, so fades need no new layout
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    if (auto* rt = rectTransform()) {
        Vec2 size = rt->size();
        if (horizontalOverflow == HorizontalWrapMode::Wrap) s.wrapWidth = std::max(1.0f, size.x);
        if (verticalOverflow == VerticalWrapMode::Truncate) s.maxHeight = std::max(0.01f, size.y);
    }
    return s;
}

float Text::preferredWidth() const {
    TextSettings s = Settings();
    s.wrapWidth = 0;
    s.maxHeight = 0;
    return TextLayout::Layout(text, s).width;
}

float Text::preferredHeight() const {
    TextSettings s = Settings();
    s.maxHeight = 0;
    return TextLayout::Layout(text, s).height;
}

Vec2 Text::BlockOrigin(Vec2 blockSize) const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    float x = r.x + (r.width - blockSize.x) * AnchorAlongX(alignment);
    float top = r.yMax() - (r.height - blockSize.y) * AnchorAlongYFromTop(alignment);
    return {x, top - blockSize.y};
}

}  // namespace gh
