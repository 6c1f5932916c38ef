#pragma once
// JSON text written straight into a buffer, in the form nlohmann's dump() gives: compact, UTF-8
// kept as it is, the same escapes and number forms. Used where a text is made often (the stored
// records, saved at every change) and building a JSON tree for it would cost more than the write.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/JsonEscape.h"

namespace gh::JsonText {

// Appends a JSON string literal. False when the text is not UTF-8: the tree writer refuses such
// a text, and the caller then leaves the refusal to it.
inline bool String(std::string& out, std::string_view text) {
    out += '"';
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    auto* end = p + text.size();
    while (p < end) {
        const unsigned char* run = p;
        while (p < end && *p >= 0x20 && *p != '"' && *p != '\\') {
            if (*p < 0x80) {
                ++p;
                continue;
            }
            size_t n = Utf8Length(p, end);
            if (n == 0) return false;
            p += n;
        }
        out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
        if (p == end) break;
        gh::AppendJsonEscape(out, *p++);
    }
    out += '"';
    return true;
}

inline void Bool(std::string& out, bool v) { out += v ? "true" : "false"; }

template <class I>
inline void Int(std::string& out, I v) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

// The tree writer's number form: shortest round trip ("0.0", "1e+20"), null when not finite.
inline void Double(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char digits[64];
    char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, v);
    out.append(digits, static_cast<size_t>(end - digits));
}

}  // namespace gh::JsonText
