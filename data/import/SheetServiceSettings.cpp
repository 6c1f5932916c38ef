#include "data/import/SheetServiceSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/StaticResets.h"
#include "engine/scene/ContentPath.h"

namespace Orvo::DataUtil {
namespace {

std::optional<std::string> baseAddress;
GH_STATIC_RESET([] { baseAddress.reset(); });

std::string LoadBaseAddress() {
    if (!gh::ContentPath::Exists(SheetServiceSettings::SETTINGS_PATH))
        return SheetServiceSettings::DEFAULT_BASE_ADDRESS;
    const std::string where = SheetServiceSettings::SETTINGS_PATH;
    nlohmann::json j;
    try {
        j = gh::ParseJson<nlohmann::json>(gh::ContentPath::ReadText(where), nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        throw gh::ContentError(where + ": not valid JSON: " + e.what());
    }
    if (!j.is_object() || !j.contains("baseAddress") || !j["baseAddress"].is_string())
        throw gh::ContentError(where + ": baseAddress: expected a text");
    return j["baseAddress"].get<std::string>();
}

}  // namespace

const std::string& SheetServiceSettings::BaseAddress() {
    if (!baseAddress) baseAddress = LoadBaseAddress();
    return *baseAddress;
}

void SheetServiceSettings::SetBaseAddress(std::string address) { baseAddress = std::move(address); }

}  // namespace Orvo::DataUtil
