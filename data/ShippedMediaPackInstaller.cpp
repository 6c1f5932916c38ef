#include "data/ShippedMediaPackInstaller.h"

#include <nlohmann/json.hpp>

#include "data/OrvoShippedDataUtil.h"
#include "data/UIController.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::UISystem::ShippedMediaPackInstaller, "ShippedMediaPackInstaller");

namespace Orvo::UISystem {

namespace {
nlohmann::json InstalledNames() {
    auto names = gh::ParseJson<nlohmann::json>(
        gh::Prefs::GetString(ShippedMediaPackInstaller::INSTALLED_KEY, "[]"), nullptr, false);
    return names.is_array() ? names : nlohmann::json::array();
}
}  // namespace

void ShippedMediaPackInstaller::Awake() {
    const auto target = gh::Folders::DataDir() / saveFolder;
    bool copied = false;
    for (const auto& name : fileNameList) {
        // Read afresh for each name, so a name listed twice is found the second time and skipped.
        nlohmann::json installed = InstalledNames();
        if (std::find(installed.begin(), installed.end(), name) != installed.end()) continue;
        // A failed copy is not recorded, so the next wake tries it again.
        if (!OrvoShippedDataUtil::SaveShippedFileNow(name, target)) continue;
        installed.push_back(name);
        gh::Prefs::SetString(INSTALLED_KEY, installed.dump());
        copied = true;
    }
    // A user-interface system already awake scanned the folder before the copies were there.
    if (auto* ui = copied ? gh::FindFirst<UIController>() : nullptr) ui->ReloadMediaPacks();
}

}  // namespace Orvo::UISystem
