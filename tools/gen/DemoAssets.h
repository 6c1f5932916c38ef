#pragma once
#include <filesystem>

namespace gh::gen {

// The pictures and sounds of the demo scene, written under `content`.
bool GenerateDemoAssets(const std::filesystem::path& content);

}  // namespace gh::gen
