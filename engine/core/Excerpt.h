#pragma once
// Input echoed in a message (a play script's path, a file's line) is cut to a readable length:
// a 10 MB argument must not make a 20 MB error line.
#include <cstddef>
#include <string>
#include <string_view>

namespace gh {

// `text` itself when it is at most `limit` bytes; else its start and end, whole UTF-8 sequences
// only, around a mark that says how much was left out.
inline std::string Excerpt(std::string_view text, size_t limit = 200) {
    if (text.size() <= limit) return std::string(text);
    auto isTail = [&](size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    size_t head = limit * 2 / 3, tail = text.size() - limit / 3;
    while (head > 0 && isTail(head)) --head;
    while (isTail(tail)) ++tail;
    return std::string(text.substr(0, head)) + "\u2026[" + std::to_string(tail - head) +
           " bytes left out]\u2026" + std::string(text.substr(tail));
}

}  // namespace gh
