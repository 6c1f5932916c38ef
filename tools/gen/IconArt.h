#pragma once
#include <filesystem>

namespace gh::gen {

// The program's icon, drawn anew at each size (a small one is not a blurred big one): writes
// DIR/SIZE.png for 16, 24, 32, 48, 64, 128, 256 and 512 pixels.
bool GenerateIcons(const std::filesystem::path& dir);

}  // namespace gh::gen
