#pragma once
#include <filesystem>

namespace gh::gen {

// The shop: its counter at night, the product rows, the diamond packs and the wait panels.
bool GenerateShopAssets(const std::filesystem::path& content);

}  // namespace gh::gen
