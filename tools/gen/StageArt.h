#pragma once
#include <filesystem>

namespace gh::gen {

// The pictures and sounds of the first stage (the warehouse and the lighthouse), its item icons
// and the escape screens' windows and buttons, written under `content`.
bool GenerateStageAssets(const std::filesystem::path& content);

}  // namespace gh::gen
