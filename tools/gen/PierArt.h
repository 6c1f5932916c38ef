#pragma once
#include <filesystem>

namespace gh::gen {

// The second quest's rooms: the foggy pier and grandfather's hut on it, their close-ups, items
// and sounds.
bool GeneratePierAssets(const std::filesystem::path& content);

}  // namespace gh::gen
