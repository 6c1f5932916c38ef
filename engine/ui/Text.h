#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace gh {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

template <>
struct EnumNames<HorizontalWrapMode> {
    static const std::vector<std::pair<const char*, HorizontalWrapMode>>& Get() {
        static const std::vector<std::pair<const char*, HorizontalWrapMode>> names = {
            {"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
        return names;
    }
};
template <>
struct EnumNames<VerticalWrapMode> {
    static const std::vector<std::pair<const char*, VerticalWrapMode>>& Get() {
        static const std::vector<std::pair<const char*, VerticalWrapMode>> names = {
            {"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}};
        return names;
    }
};

// A label: UTF-8 text (Japanese included) in one font, wrapped to its rectangle's width and
// placed by `alignment`. With richText the tags <size=N>, <color=#RRGGBB>, <b> and <i> style
// parts of it (see TextLayout). Lines that do not fit the rectangle's height still show unless
// verticalOverflow is Truncate. With resizeTextForBestFit the label takes the largest size from
// resizeTextMaxSize down to resizeTextMinSize at which the wrapped text fits its rectangle.
// What a label shows is its text as the lookup answers it (see SetLookup): `text` stays what the
// content or the code wrote. A text the lookup replaces takes no more room than the label's own
// text did (or its rectangle gives; a label whose text is one line in a rectangle lower than
// kOneLineHeight lines keeps to one line): where it would, it is drawn smaller, down to
// kShownMinScale of its size, so a longer translation keeps the layout it was designed in.
class Text : public Graphic {
  public:
    Text() { color = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1); }

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    static void Fields(FieldSet<Text>& f) {
        f("text", &Text::text);
        f("fontSize", &Text::fontSize);
        f("fontStyle", &Text::fontStyle);
        f("color", &Text::color);
        f("alignment", &Text::alignment);
        f("lineSpacing", &Text::lineSpacing);
        f("richText", &Text::richText);
        f("horizontalOverflow", &Text::horizontalOverflow);
        f("verticalOverflow", &Text::verticalOverflow);
        f("resizeTextForBestFit", &Text::resizeTextForBestFit);
        f("resizeTextMinSize", &Text::resizeTextMinSize);
        f("resizeTextMaxSize", &Text::resizeTextMaxSize);
        f("raycastTarget", &Text::raycastTarget);
    }

    // A text to show in place of a label's text (a translation, say), or nullptr to show the text
    // as written. The text it returns must live until the next LookupChanged.
    using Lookup = const std::string* (*)(const std::string& text);
    static constexpr float kShownMinScale = 0.6f;
    static constexpr float kOneLineHeight = 2.5f;  // in font sizes
    // One lookup for every label; nullptr shows every text as written.
    static void SetLookup(Lookup lookup);
    // What the lookup answers has changed: every label asks it again before it is next drawn.
    static void LookupChanged();
    // The text as shown: `text` through the lookup.
    const std::string& shownText() const;
    // Shows `shown`, a game's own translation of `original`, keeping to the room `original` would
    // take as a replaced text does. A later change of `text` ends it.
    void SetTranslatedText(std::string shown, std::string original);

    // What the label lays out with: its style, and its rectangle's width and height as limits.
    TextSettings Settings() const;
    TextBlock Layout() const { return TextLayout::Layout(shownText(), Settings()); }
    // The height the text needs wrapped to the rectangle, in reference units.
    float preferredHeight() const;
    // Where a laid-out block of `blockSize` lands inside the rectangle, in the rectangle's local
    // units relative to its pivot (lower-left corner).
    Vec2 BlockOrigin(Vec2 blockSize) const;

  private:
    int BestFitSize(TextSettings s, Vec2 box) const;
    int ShownFitSize(TextSettings s, Vec2 box, const std::string& original) const;
    // The text whose room the shown text keeps to, or nullptr when it is shown as written.
    const std::string* OriginalText() const;

    // The last best fit, kept because drawing asks for the settings every frame.
    struct Fit {
        std::string text;
        Vec2 box;
        int minSize = 0, maxSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        float lineSpacing = 0;
        bool richText = true;
        uint64_t font = 0;
        int size = 0;
    };
    mutable Fit fit_;
    // The last size a replaced text was fitted at, with the label's own text it was fitted to.
    mutable Fit shownFit_;
    mutable std::string shownFitSource_;
    // SetTranslatedText's original, while `text` is still `translatedFor_`.
    std::string original_;
    std::string translatedFor_;

    // The lookup's last answer for `shownFor_`, asked at lookup generation `shownGeneration_`.
    mutable std::string shownFor_;
    mutable const std::string* shown_ = nullptr;
    mutable uint64_t shownGeneration_ = 0;
};

}  // namespace gh
