#pragma once
#include <cstddef>
#include <string>

namespace gh {

// Length of the well-formed UTF-8 sequence (no overlong form, no surrogate, nothing beyond
// U+10FFFF) starting at `p`, or 0.
inline std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    auto tail = [&](std::size_t n, unsigned char lo, unsigned char hi) -> std::size_t {
        if (static_cast<std::size_t>(end - p) < n || p[1] < lo || p[1] > hi) return 0;
        for (std::size_t i = 2; i < n; ++i)
            if ((p[i] & 0xC0) != 0x80) return 0;
        return n;
    };
    unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return tail(2, 0x80, 0xBF);
    if (c == 0xE0) return tail(3, 0xA0, 0xBF);
    if (c == 0xED) return tail(3, 0x80, 0x9F);
    if (c >= 0xE1 && c <= 0xEF) return tail(3, 0x80, 0xBF);
    if (c == 0xF0) return tail(4, 0x90, 0xBF);
    if (c >= 0xF1 && c <= 0xF3) return tail(4, 0x80, 0xBF);
    if (c == 0xF4) return tail(4, 0x80, 0x8F);
    return 0;
}

// Appends the JSON escape of one character that may not stand as itself inside a JSON string: a
// quote, a backslash or a control character (below 0x20).
inline void AppendJsonEscape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
    }
}

}  // namespace gh
