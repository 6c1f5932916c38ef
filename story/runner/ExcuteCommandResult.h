#pragma once
#include <string>

namespace Orvo::ADVGame {

// What one scenario row asks of the row loop: go on, or leave the list and continue at a label.
struct ExcuteCommandResult {
    bool IsBreak = false;
    std::string JumpValue;
};

}  // namespace Orvo::ADVGame
