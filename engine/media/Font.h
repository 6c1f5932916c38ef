#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

typedef struct _TTF_Font TTF_Font;

namespace gh {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

template <>
struct EnumNames<FontStyle> {
    static const std::vector<std::pair<const char*, FontStyle>>& Get() {
        static const std::vector<std::pair<const char*, FontStyle>> names = {
            {"Normal", FontStyle::Normal},
            {"Bold", FontStyle::Bold},
            {"Italic", FontStyle::Italic},
            {"BoldAndItalic", FontStyle::BoldAndItalic}};
        return names;
    }
};

// The one typeface labels are drawn with. Content may name its own in settings/font.json,
// {"path": "fonts/Name.ttf"} (a content path); otherwise the system's IPA Gothic, which covers
// kana and kanji. A missing font is logged once as an error and labels then draw nothing.
class Font {
  public:
    // The font file in use, or empty when none was found.
    static const std::string& Path();
    // The face at a pixel size with a style applied, opened once per size; nullptr without a font.
    static TTF_Font* Get(int pixelSize, FontStyle style = FontStyle::Normal);
    // Closes every face (tests and shutdown); the next Get opens them again.
    static void CloseAll();
    // Draws every label with the font file `path` from now on (a game choosing the font of its
    // language at start); an empty path goes back to the content's or the system's font.
    static void Use(const std::string& path);
    // Counts the changes of font: what was measured or drawn with an older one is out of date.
    static uint64_t Generation();

    static constexpr const char* kSystemFonts[] = {
        "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    };
};

}  // namespace gh
