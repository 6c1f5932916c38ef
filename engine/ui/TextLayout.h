#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Font.h"

namespace gh {

struct TextStyle {
    int size = 14;
    Color color = Color::black();
    FontStyle fontStyle = FontStyle::Normal;
    bool operator==(const TextStyle&) const = default;
};

// A piece of one line drawn in one style; x and width in pixels from the line's left edge.
struct TextRun {
    std::string text;
    TextStyle style;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;   // without trailing spaces
    float height = 0;  // line skip of its largest run, times the line spacing
    float ascent = 0;  // of its largest run; runs share this baseline
    float top = 0;     // distance from the block's top
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
};

struct TextSettings {
    TextStyle style;
    float lineSpacing = 1;
    bool richText = true;
    float wrapWidth = 0;  // <= 0: lines break only at "\n"
    float maxHeight = 0;  // > 0: lines that do not fit whole are dropped
};

// Breaks a label's text into lines and runs with the font's metrics. Lines wrap between words,
// and between any two characters of Japanese (or other wide) text, except that closing
// punctuation never starts a line and opening brackets never end one.
// Rich text: <size=N>, <color=#RRGGBB[AA]> or a colour name, <b>, <i>, each closed by its </tag>;
// anything else in angle brackets is shown as written.
class TextLayout {
  public:
    struct Span {
        std::string text;
        TextStyle style;
    };
    static std::vector<Span> Parse(std::string_view text, const TextStyle& base, bool richText);
    static TextBlock Layout(std::string_view text, const TextSettings& settings);
    // The text with the rich-text tags removed.
    static std::string PlainText(std::string_view text);
};

}  // namespace gh
