#pragma once
#include <utility>
#include <vector>

#include "escape/scenario/NewCommand.h"

namespace Orvo::ADVGame {

// What a scenario row of each command does and which of its columns it reads, kept next to the
// runner that plays the rows; the reference's page of scenario commands is made from it.
struct ScenarioCommandDoc {
    NewCommand command;
    const char* does;
    std::vector<std::pair<const char*, const char*>> columns;  // the column's header, what it holds
};

// One entry a command, in the order of the commands' numbers; NONE is the unknown word.
const std::vector<ScenarioCommandDoc>& ScenarioCommandDocs();

}  // namespace Orvo::ADVGame
