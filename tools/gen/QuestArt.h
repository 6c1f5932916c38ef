#pragma once
#include <filesystem>

namespace gh::gen {

// The rooms of the second and third quests (the foggy pier and the clock tower) and the sounds
// their close-ups share.
bool GenerateQuestAssets(const std::filesystem::path& content);

}  // namespace gh::gen
