#pragma once
#include <filesystem>

namespace gh::gen {

// Pictures and sounds several screens share (buttons, panels, the key, the lit lantern, the
// decide sound, the harbour pad), written under `content`.
bool GenerateSharedAssets(const std::filesystem::path& content);

}  // namespace gh::gen
