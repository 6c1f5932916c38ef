/*
 * Supplies the text steps beneath VocabularyParser::Parse: trimming a cell, then reading what is
 * left as a whole decimal number.
 */
#include "escape/scenario/VocabularyParser.h"

namespace Orvo::ADVGame {

namespace {

// The length of a white-space character at the start (or, with fromEnd, the end) of `text`.
size_t SpaceAt(std::string_view text, bool fromEnd) {
    static constexpr std::string_view kWide[] = {"\xC2\xA0", "\xE3\x80\x80"};
    if (text.empty()) return 0;
    char c = fromEnd ? text.back() : text.front();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return 1;
    // Multi-byte spaces are matched and measured whole, so trimming never cuts one in half.
    for (std::string_view wide : kWide)
        if (fromEnd ? text.ends_with(wide) : text.starts_with(wide)) return wide.size();
    return 0;
}

}  // namespace

// The result is a view into the caller's text and must not outlive it; a cell of only white space
// becomes empty.
std::string_view VocabularyParser::Trim(std::string_view text) {
    while (size_t n = SpaceAt(text, false)) text.remove_prefix(n);
    while (size_t n = SpaceAt(text, true)) text.remove_suffix(n);
    return text;
}

bool VocabularyParser::ParseDecimal(std::string_view text, long long& out) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The sign is already consumed, and from_chars accepts a minus itself, so without this check
    // --5 would read as 5.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses overflow and trailing characters, as in 12a; out is then left unchanged.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace Orvo::ADVGame
