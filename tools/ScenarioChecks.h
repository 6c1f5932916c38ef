#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace Orvo::ADVGame {
class NewCutVO;
}

namespace tool {

// One thing `scenario` finds in a scenario's rows: an error (the scene would end where its author
// did not mean it to) or a warning (it plays, though not as meant). Rows count from 1.
struct ScenarioFinding {
    size_t row = 0;
    bool error = false;
    std::string message;
};

std::vector<ScenarioFinding> CheckScenarioRows(const std::vector<Orvo::ADVGame::NewCutVO>& rows);

}  // namespace tool
