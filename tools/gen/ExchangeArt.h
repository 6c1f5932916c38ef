#pragma once
#include <filesystem>

namespace gh::gen {

// The diamond exchange screen's pictures: exchange rows, the daily reward panel, the ticket and
// diamond marks and the counters.
bool GenerateExchangeAssets(const std::filesystem::path& content);

}  // namespace gh::gen
