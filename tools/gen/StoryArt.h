#pragma once
#include <filesystem>

namespace gh::gen {

// The story scenes' pictures and sounds, written under `content`: the cast (a standing body per
// character and face pictures drawn over the same head position), the story backgrounds, the
// story screen's window, name plate, choice and skip pictures, the keeper standing in the
// lighthouse room, and the story's sound effects.
bool GenerateStoryAssets(const std::filesystem::path& content);

}  // namespace gh::gen
