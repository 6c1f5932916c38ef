#pragma once
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/ContentError.h"

namespace Orvo::ADVGame {

// A macro's numbers (count amounts, fade times) are whole decimal numbers with an optional sign;
// anything else ("500" in quotes, "1.5", an empty value) is a content error naming the text.
struct MacroNumber {
    static constexpr const char* NOT_A_NUMBER_MESSAGE = "整数ではありません:";

    static int32_t Parse(const std::string& text) {
        const char* first = text.data();
        const char* last = first + text.size();
        if (first != last && *first == '+') ++first;
        int32_t value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        if (first == last || error != std::errc() || end != last)
            throw gh::ContentError(std::string(NOT_A_NUMBER_MESSAGE) + text);
        return value;
    }
};

}  // namespace Orvo::ADVGame
