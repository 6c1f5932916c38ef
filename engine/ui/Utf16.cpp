/*
 * Decodes UTF-8 strictly and measures text in 16-bit units. The other functions step through the
 * text with DecodeUtf8, which moves forward at least one byte even on bad input, so their loops
 * end. pos must be inside the text on entry.
 */
#include "engine/ui/Utf16.h"

namespace gh::text {

char32_t DecodeUtf8(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    if (extra <= 0) {
        ++pos;
        return extra == 0 ? b0 : 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: for E3 81 82, extra is 2, the mask 0x0F, and
    // the result U+3042.
    char32_t c = b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= s.size() || (byte(pos + i) & 0xC0) != 0x80) {
            // Skipping just the lead byte lets the next byte start a character of its own.
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // For example C0 80 decodes to 0, below the two-byte minimum 0x80.
    if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return c;
}

size_t InvalidUtf8At(std::string_view utf8) {
    for (size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            continue;
        }
        size_t at = pos;
        // Only an invalid byte decodes as U+FFFD one byte long: the character itself takes three.
        if (DecodeUtf8(utf8, pos) == 0xFFFD && pos == at + 1) return at;
    }
    return std::string_view::npos;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size();) units += DecodeUtf8(utf8, pos) >= 0x10000 ? 2 : 1;
    return units;
}

std::string Utf16Prefix(std::string_view utf8, size_t units) {
    size_t pos = 0, used = 0;
    while (pos < utf8.size()) {
        size_t next = pos;
        size_t width = DecodeUtf8(utf8, next) >= 0x10000 ? 2 : 1;
        if (used + width > units) break;
        used += width;
        pos = next;
    }
    return std::string(utf8.substr(0, pos));
}

}  // namespace gh::text
