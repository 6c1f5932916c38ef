#pragma once
#include <cstdint>
#include <string_view>

namespace Orvo::ADVGame {

// Numbers written in scenario cells. A cell that is not a number throws a ContentError whose
// message ends in the cell's text.
class ScenarioNumber {
  public:
    static constexpr const char* NOT_A_NUMBER_MESSAGE = "数値として読めません:";

    // Seconds with a point as the decimal separator, as whole milliseconds truncated toward
    // zero. Read digit by digit, so 1.001 is 1001 ms and not 1000.999....
    static int64_t Milliseconds(std::string_view seconds);
    // A whole number with an optional sign.
    static int32_t Whole(std::string_view text);
};

}  // namespace Orvo::ADVGame
