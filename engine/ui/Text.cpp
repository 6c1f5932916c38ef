/*
 * Decides what a label says and how it is laid out: shownText picks the string, Settings collects
 * the layout values and has a fitting method choose the font size where one is needed, and
 * BlockOrigin places the finished block. The lookup is shared by all labels together with a
 * generation counter; while a lookup is set, raising the counter makes a label ask again the next
 * time its text is needed. Both fitting methods keep their last result along with the inputs it
 * was measured from.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticResets.h"
#include "engine/object/Docs.h"
#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(Text, "Text");
GH_DOCS(
    {"Text",
     "A label: text wrapped to its rectangle's width. With richText, <size=N>, <color=#RRGGBB>, <b> and <i> "
     "style parts of it. Shown in the player's language through the translations."},
    {"Text.text", "What it says (\"\\n\" breaks a line)."}, {"Text.fontSize", "The size in reference units."},
    {"Text.alignment", "Where the lines sit in the rectangle."},
    {"Text.lineSpacing", "Line height as a share of the font's."},
    {"Text.horizontalOverflow", "Wrap at the rectangle's width, or run on."},
    {"Text.verticalOverflow", "Lines below the rectangle show, or are cut off (Truncate)."},
    {"Text.resizeTextForBestFit",
     "Takes the largest size from resizeTextMaxSize down to resizeTextMinSize that fits."},
    {"Text.raycastTarget", "Taps on it stop here."});

namespace {
Text::Lookup lookup = nullptr;
uint64_t lookupGeneration = 1;  // a label's 0 is "never asked"
GH_STATIC_RESET([] {
    lookup = nullptr;
    // Raised rather than set back to 1, so a result cached before the reset cannot match a later
    // generation.
    ++lookupGeneration;
});
}  // namespace

void Text::SetLookup(Lookup next) {
    lookup = next;
    ++lookupGeneration;
}

void Text::LookupChanged() { ++lookupGeneration; }

const std::string& Text::shownText() const {
    if (!lookup) return text;
    if (shownGeneration_ != lookupGeneration || shownFor_ != text) {
        shown_ = lookup(text);
        shownFor_ = text;
        shownGeneration_ = lookupGeneration;
    }
    return shown_ ? *shown_ : text;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.style = {fontSize, color, fontStyle};
    s.style.color.a = 1;  // alpha is applied when drawing, so fades need no new layout
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    if (auto* rt = rectTransform()) {
        Vec2 size = rt->size();
        // Kept above zero, since a wrapWidth of 0 stands for no wrapping.
        if (horizontalOverflow == HorizontalWrapMode::Wrap) s.wrapWidth = std::max(1.0f, size.x);
        if (verticalOverflow == VerticalWrapMode::Truncate) s.maxHeight = std::max(0.01f, size.y);
        if (resizeTextForBestFit)
            s.style.size = BestFitSize(s, size);
        else if (const std::string* original = OriginalText())
            s.style.size = ShownFitSize(s, size, *original);
    }
    return s;
}

void Text::SetTranslatedText(std::string shown, std::string original) {
    text = std::move(shown);
    original_ = std::move(original);
    // Remembers which text the original belongs to: once text changes in another way, OriginalText
    // no longer offers it.
    translatedFor_ = text;
}

const std::string* Text::OriginalText() const {
    // Compares addresses, not contents: shownText returns a reference to text itself exactly when
    // no lookup result is in use.
    if (&shownText() != &text) return &text;
    if (!original_.empty() && translatedFor_ == text && original_ != text) return &original_;
    return nullptr;
}

int Text::ShownFitSize(TextSettings s, Vec2 box, const std::string& original) const {
    const std::string& shown = shownText();
    const Fit& f = shownFit_;
    if (f.size != 0 && f.text == shown && shownFitSource_ == original && f.box == box &&
        f.maxSize == fontSize && f.fontStyle == fontStyle && f.lineSpacing == lineSpacing &&
        f.richText == richText && f.font == Font::Generation())
        return f.size;
    // The room the label's own text takes, measured whole. A label made for one line (its text
    // on one line, its rectangle too low for a second) keeps to one line.
    s.maxHeight = 0;
    const TextBlock source = TextLayout::Layout(original, s);
    const bool oneLine = source.lines.size() == 1 && box.y < kOneLineHeight * static_cast<float>(fontSize);
    // A wrapped label must stay inside its box; an unwrapped one may run as wide as its original
    // did, if that is wider than the box.
    const float width = s.wrapWidth > 0 ? box.x : std::max(box.x, source.width);
    const float height = oneLine ? source.height : std::max(box.y, source.height);
    auto fits = [&](int size) {
        s.style.size = size;
        TextBlock block = TextLayout::Layout(shown, s);
        return block.width <= width + 0.5f && block.height <= height + 0.5f;
    };
    const int minSize = std::max(1, static_cast<int>(std::ceil(fontSize * kShownMinScale)));
    int best = fontSize;
    // The full size is tried first, so the search runs only for text that has outgrown its room;
    // if no smaller size fits either, minSize stands.
    if (!fits(fontSize)) {
        int low = minSize, high = fontSize - 1;
        best = minSize;
        while (low <= high) {
            int mid = (low + high) / 2;
            if (fits(mid)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
    }
    shownFit_ = {shown, box, minSize, fontSize, fontStyle, lineSpacing, richText, Font::Generation(), best};
    shownFitSource_ = original;
    return best;
}

int Text::BestFitSize(TextSettings s, Vec2 box) const {
    // Limits given the wrong way round still make a valid range: min 40 and max 20 search just
    // size 20.
    const int minSize = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    const int maxSize = std::max(minSize, resizeTextMaxSize);
    const std::string& shown = shownText();
    if (fit_.size != 0 && fit_.text == shown && fit_.box == box && fit_.minSize == minSize &&
        fit_.maxSize == maxSize && fit_.fontStyle == fontStyle && fit_.lineSpacing == lineSpacing &&
        fit_.richText == richText && fit_.font == Font::Generation())
        return fit_.size;
    // Measured whole: a truncated layout would always seem to fit.
    s.maxHeight = 0;
    auto fits = [&](int size) {
        s.style.size = size;
        TextBlock block = TextLayout::Layout(shown, s);
        return block.width <= box.x + 0.5f && block.height <= box.y + 0.5f;
    };
    // The largest size that fits; the smallest allowed when none does.
    int low = minSize, high = maxSize, best = minSize;
    // Binary search, which relies on a smaller size fitting whenever a larger one does. From 10 to
    // 40 with 30 the largest fit, it tries 25, 33, 29, 31, 30.
    while (low <= high) {
        int mid = (low + high) / 2;
        if (fits(mid)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    fit_ = {shown, box, minSize, maxSize, fontStyle, lineSpacing, richText, Font::Generation(), best};
    return best;
}

float Text::preferredHeight() const {
    TextSettings s = Settings();
    // Drops the truncation limit but keeps the chosen size and wrap width, so cut-off lines count.
    s.maxHeight = 0;
    return TextLayout::Layout(shownText(), s).height;
}

Vec2 Text::BlockOrigin(Vec2 blockSize) const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // The spare width goes to the left in the share AnchorAlongX gives. A block wider than the
    // rectangle makes it negative: at a share of 0.5, 300 in 200 starts 50 left of the edge.
    float x = r.x + (r.width - blockSize.x) * AnchorAlongX(alignment);
    float top = r.yMax() - (r.height - blockSize.y) * AnchorAlongYFromTop(alignment);
    return {x, top - blockSize.y};
}

}  // namespace gh
