/*
 * Turns a label's marked-up UTF-8 text into measured lines of styled runs. Layout has Parse split
 * the text into spans of one style, with TagState tracking the open tags, then decodes the spans
 * into glyphs that carry an advance and a byte range. One pass over the glyphs chooses where lines
 * end, and finishLine builds each line's runs and stacks it under the block's height so far.
 * Glyphs refer to spans by index and byte offset, so the spans must stay unchanged until the last
 * line is built.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "engine/object/Fields.h"
#include "engine/ui/Utf16.h"

namespace gh {

namespace {

// A value starting with '#' is never looked up as a name. Names match exactly, so "Red" gives
// nothing and its tag stays visible in the text.
std::optional<Color> NamedColor(std::string_view name) {
    static const std::pair<const char*, const char*> names[] = {
        {"aqua", "#00FFFF"},    {"black", "#000000"},    {"blue", "#0000FF"},      {"brown", "#A52A2A"},
        {"cyan", "#00FFFF"},    {"darkblue", "#0000A0"}, {"fuchsia", "#FF00FF"},   {"green", "#008000"},
        {"grey", "#808080"},    {"gray", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},
        {"magenta", "#FF00FF"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
        {"orange", "#FFA500"},  {"purple", "#800080"},   {"red", "#FF0000"},       {"silver", "#C0C0C0"},
        {"teal", "#008080"},    {"white", "#FFFFFF"},    {"yellow", "#FFFF00"}};
    Color c;
    if (!name.empty() && name[0] == '#') {
        if (ParseColor(name, c)) return c;
        return std::nullopt;
    }
    for (auto& [n, hex] : names)
        if (name == n && ParseColor(hex, c)) return c;
    return std::nullopt;
}

// Strips one matching pair, so "40" in either kind of quotes reads as 40. The size check keeps a
// lone quote from counting as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The style stack of the tags open so far.
struct TagState {
    // Each kind of tag is tracked apart, so tags may close in another order than they opened:
    // <b><i></b></i> works.
    std::vector<int> sizes;
    std::vector<Color> colors;
    int bold = 0, italic = 0;

    // The innermost size and colour replace the base's, while bold and italic add to it: <i> on a
    // Bold base gives BoldAndItalic, and no tag takes the base's own bold away.
    TextStyle Current(const TextStyle& base) const {
        TextStyle s = base;
        if (!sizes.empty()) s.size = sizes.back();
        if (!colors.empty()) s.color = colors.back();
        bool b = bold > 0 || base.fontStyle == FontStyle::Bold || base.fontStyle == FontStyle::BoldAndItalic;
        bool i =
            italic > 0 || base.fontStyle == FontStyle::Italic || base.fontStyle == FontStyle::BoldAndItalic;
        s.fontStyle = b && i ? FontStyle::BoldAndItalic
                      : b    ? FontStyle::Bold
                      : i    ? FontStyle::Italic
                             : FontStyle::Normal;
        return s;
    }

    // Applies a tag's body ("size=40", "/color"); false when it is not a tag we know.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("size=")) {
            std::string_view v = Unquote(tag.substr(5));
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole value must be a positive int: "12px", "0" and an overflowing number are
            // all rejected.
            if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return false;
            sizes.push_back(n);
            return true;
        }
        if (tag.starts_with("color=")) {
            auto c = NamedColor(Unquote(tag.substr(6)));
            if (!c) return false;
            colors.push_back(*c);
            return true;
        }
        // A closing tag with nothing of its kind open is refused, so it shows as text and the
        // stack is never popped when empty.
        auto pop = [](auto& stack) {
            if (stack.empty()) return false;
            stack.pop_back();
            return true;
        };
        auto drop = [](int& count) { return count > 0 ? (--count, true) : false; };
        if (tag == "/size") return pop(sizes);
        if (tag == "/color") return pop(colors);
        if (tag == "b") return ++bold, true;
        if (tag == "i") return ++italic, true;
        if (tag == "/b") return drop(bold);
        if (tag == "/i") return drop(italic);
        return false;
    }
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Characters a line may break beside without a space. Half-width katakana lie outside these ranges
// and wrap like Latin letters.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

bool InSet(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }
// Closing punctuation and small kana may not start a line; opening brackets may not end one.
bool NoLineStart(char32_t c) {
    return InSet(c,
                 U"、。，．・：；？！゛゜ヽヾゝゞ々ー）］｝」』】〕〉》〙〗〟’”｠»ぁぃぅぇぉっゃゅょゎゕゖァ"
                 U"ィゥェォッャュョヮヵヶ…‥,.!?:;)]}");
}
bool NoLineEnd(char32_t c) { return InSet(c, U"（［｛「『【〔〈《〘〖〝‘“｟«([{"); }

// `span` indexes the vector Parse returned. A non-zero `inset` lies on both sides of the drawn
// glyph, so the advance includes it twice.
struct Glyph {
    char32_t c;
    int span;
    size_t begin, end;  // bytes in the span's text
    float advance;
    float inset = 0;  // room before the drawn glyph inside its advance
};

// The full-width "！" and "？" of Japanese lines: a proportional font draws them narrow, like
// the half-width marks, where Japanese sets them in a whole em.
bool IsFullWidthMark(char32_t c) { return c == 0xFF01 || c == 0xFF1F; }

// Tells whether a line may start at glyph i, which must be at least 1. A break falls after a run
// of spaces, never inside it, and two narrow characters stay together, which keeps words whole. In
// "A、B" the line may break after the comma but not before it.
bool BreakBefore(const std::vector<Glyph>& g, size_t i) {
    char32_t prev = g[i - 1].c, cur = g[i].c;
    if (IsSpace(cur)) return false;
    if (IsSpace(prev)) return true;
    if (!IsWide(prev) && !IsWide(cur)) return false;
    return !NoLineStart(cur) && !NoLineEnd(prev);
}

struct Metrics {
    float lineSkip = 0, ascent = 0;
};
// With no font the metrics are zero, so the text laid out with them takes no height.
Metrics MetricsOf(const TextStyle& s) {
    TTF_Font* f = Font::Get(s.size, s.fontStyle);
    if (!f) return {};
    return {static_cast<float>(TTF_FontLineSkip(f)), static_cast<float>(TTF_FontAscent(f))};
}

// A tab is measured as a space. A glyph that cannot be measured gives 0 but still goes into its
// run.
float Advance(const TextStyle& s, char32_t c) {
    if (c == '\t') c = ' ';
    TTF_Font* f = Font::Get(s.size, s.fontStyle);
    int advance = 0;
    if (!f || TTF_GlyphMetrics32(f, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

}  // namespace

std::vector<TextLayout::Span> TextLayout::Parse(std::string_view text, const TextStyle& base, bool richText) {
    std::vector<Span> spans;
    TagState tags;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextStyle s = tags.Current(base);
        // Merging equal neighbours keeps a refused tag from splitting the text: "a<x>b" ends as
        // one span.
        if (!spans.empty() && spans.back().style == s)
            spans.back().text += pending;
        else
            spans.push_back({pending, s});
        pending.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // The text gathered so far belongs to the style before the tag, so it must be
                // flushed before Apply changes the state.
                flush();
                // When the tag is refused only its '<' is taken as text and scanning resumes at
                // the next character, so in "<<b>" the second '<' still opens a tag.
                if (tags.Apply(text.substr(i + 1, close - i - 1))) {
                    i = close;
                    continue;
                }
            }
        }
        pending += text[i];
    }
    flush();
    return spans;
}

std::string TextLayout::PlainText(std::string_view text) {
    std::string out;
    for (auto& span : Parse(text, TextStyle{}, true)) out += span.text;
    return out;
}

TextBlock TextLayout::Layout(std::string_view text, const TextSettings& settings) {
    TextBlock block;
    std::vector<Span> spans = Parse(text, settings.style, settings.richText);
    std::vector<Glyph> glyphs;
    for (int s = 0; s < static_cast<int>(spans.size()); ++s) {
        const std::string& t = spans[s].text;
        for (size_t pos = 0; pos < t.size();) {
            size_t begin = pos;
            char32_t c = text::DecodeUtf8(t, pos);
            // Dropped so that a "\r\n" pair ends one line and leaves no stray glyph.
            if (c == '\r') continue;
            glyphs.push_back({c, s, begin, pos, c == '\n' ? 0 : Advance(spans[s].style, c)});
            if (IsFullWidthMark(c)) {
                // An em is the ideographic space's advance; the mark is centred in it.
                const float em = Advance(spans[s].style, 0x3000);
                Glyph& g = glyphs.back();
                // With an em of 20 and a mark of 8, the inset is 6 and the advance 20.
                if (em > g.advance) g.inset = (em - g.advance) / 2, g.advance = em;
            }
        }
    }
    if (glyphs.empty()) return block;

    Metrics baseMetrics = MetricsOf(settings.style);
    // Builds a line from glyphs [from, to). Returns false, leaving the block unchanged, when the
    // line would pass maxHeight; Layout then stops.
    auto finishLine = [&](size_t from, size_t to) {
        while (to > from && IsSpace(glyphs[to - 1].c)) --to;
        TextLine line;
        float x = 0;
        Metrics m = baseMetrics;
        // Only an empty line, or one of spaces alone, keeps the base style's height; otherwise the
        // runs decide, so a line all in a small size is lower than the base.
        if (to > from) m = {};
        for (size_t i = from; i < to; ++i) {
            const Glyph& g = glyphs[i];
            const TextStyle& style = spans[g.span].style;
            // A glyph set inside a wider advance is a run of its own, as is what follows it.
            const bool apart = g.inset > 0 || (i > from && glyphs[i - 1].inset > 0);
            if (line.runs.empty() || !(line.runs.back().style == style) || apart) {
                line.runs.push_back({"", style, x + g.inset, 0});
                Metrics rm = MetricsOf(style);
                m.lineSkip = std::max(m.lineSkip, rm.lineSkip);
                m.ascent = std::max(m.ascent, rm.ascent);
            }
            TextRun& run = line.runs.back();
            run.text.append(spans[g.span].text, g.begin, g.end - g.begin);
            // The run is as wide as the drawn mark (20 - 2 * 6 = 8), while x moves on by the full
            // 20.
            run.width += g.advance - 2 * g.inset;
            x += g.advance;
        }
        line.width = x;
        line.height = m.lineSkip * settings.lineSpacing;
        line.ascent = m.ascent;
        line.top = block.height;
        // The 0.01 absorbs float rounding when the lines fill the height exactly. The first line
        // is tested too, so the block can end up with no lines.
        if (settings.maxHeight > 0 && line.top + line.height > settings.maxHeight + 0.01f) return false;
        block.height += line.height;
        block.width = std::max(block.width, line.width);
        block.lines.push_back(std::move(line));
        return true;
    };

    // `lastBreak` equal to `start` means the open line has no place to break yet.
    size_t start = 0, lastBreak = 0;
    float width = 0;
    bool fits = true;
    for (size_t i = 0; i < glyphs.size() && fits; ++i) {
        const Glyph& g = glyphs[i];
        if (g.c == '\n') {
            fits = finishLine(start, i);
            start = i + 1;
            lastBreak = start;
            width = 0;
            continue;
        }
        // Updated before the width test, so glyph i itself can begin the next line.
        if (i > start && BreakBefore(glyphs, i)) lastBreak = i;
        // Spaces may run past the width because finishLine trims them. `i > start` puts at least
        // one glyph on a line even when the width is less than that glyph.
        if (settings.wrapWidth > 0 && i > start && !IsSpace(g.c) && width + g.advance > settings.wrapWidth) {
            // Without a break the word is cut at i. With advances of 10 and a width of 50, "ab
            // cdefg" overflows at 'e' and is cut at 'c'; 'c' and 'd' move down, so the new line
            // starts with a width of 20.
            size_t cut = lastBreak > start ? lastBreak : i;
            fits = finishLine(start, cut);
            start = lastBreak = cut;
            width = 0;
            for (size_t k = cut; k < i; ++k) width += glyphs[k].advance;
        }
        width += g.advance;
    }
    // Text ending in "\n" gets a last empty line here.
    if (fits) finishLine(start, glyphs.size());
    return block;
}

}  // namespace gh
