/*
 * Turns the text of scenario cells into integers without floating point. Both readers trim the
 * cell first, and both report a bad one by throwing with the text as the caller passed it.
 */
#include "story/scenario/ScenarioNumber.h"

#include <limits>
#include <string>

#include "engine/core/ContentError.h"
#include "escape/scenario/VocabularyParser.h"

namespace Orvo::ADVGame {

namespace {

[[noreturn]] void NotANumber(std::string_view text) {
    throw gh::ContentError(std::string(ScenarioNumber::NOT_A_NUMBER_MESSAGE) + std::string(text));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int64_t ScenarioNumber::Milliseconds(std::string_view seconds) {
    std::string_view text = VocabularyParser::Trim(seconds);
    bool negative = false;
    // One sign at most is taken: in "--5" the second '-' stays in the whole part and fails the
    // digit check.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    // Without a point, npos + 1 would wrap to 0 and take the entire text as the fraction, hence
    // the separate case.
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // One side of the point may be empty, so ".5" is 500 and "5." is 5000, but a lone sign or a
    // lone point throws.
    if (whole.empty() && fraction.empty()) NotANumber(seconds);
    for (char c : whole)
        if (!IsDigit(c)) NotANumber(seconds);
    for (char c : fraction)
        if (!IsDigit(c)) NotANumber(seconds);
    // Nine digits of seconds are decades: more is no scenario's intent, and the sum stays in range.
    if (whole.size() > 9) NotANumber(seconds);

    int64_t ms = 0;
    for (char c : whole) ms = ms * 10 + (c - '0');
    ms *= 1000;
    int64_t scale = 100;
    // The scale runs 100, 10, 1 and further digits are dropped: "-1.2345" gives 1000 + 200 + 30 +
    // 4 = 1234, then -1234.
    for (size_t i = 0; i < fraction.size() && i < 3; ++i, scale /= 10) ms += (fraction[i] - '0') * scale;
    return negative ? -ms : ms;
}

int32_t ScenarioNumber::Whole(std::string_view text) {
    long long value = 0;
    if (!VocabularyParser::ParseDecimal(VocabularyParser::Trim(text), value) ||
        value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        NotANumber(text);
    return static_cast<int32_t>(value);
}

}  // namespace Orvo::ADVGame
