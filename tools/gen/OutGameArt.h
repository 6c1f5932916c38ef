#pragma once
#include <filesystem>

namespace gh::gen {

// The screens around the rooms: title logo, opening panels, home, stage cards, hints, ending.
bool GenerateOutGameAssets(const std::filesystem::path& content);

}  // namespace gh::gen
