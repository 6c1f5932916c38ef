#pragma once
#include <filesystem>

namespace gh::gen {

// The third quest's rooms: the clock tower's machine room and its belfry, their close-ups, items
// and sounds.
bool GenerateClockTowerAssets(const std::filesystem::path& content);

}  // namespace gh::gen
