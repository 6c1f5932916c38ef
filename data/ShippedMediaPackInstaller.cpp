#include "data/ShippedMediaPackInstaller.h"

#include <nlohmann/json.hpp>

#include "data/OrvoShippedDataUtil.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/object/Registry.h"
#include "engine/task/Run.h"

GH_COMPONENT(Orvo::UISystem::ShippedMediaPackInstaller, "ShippedMediaPackInstaller");

namespace Orvo::UISystem {

namespace {
nlohmann::json InstalledNames() {
    auto names = nlohmann::json::parse(gh::Prefs::GetString(ShippedMediaPackInstaller::INSTALLED_KEY, "[]"),
                                       nullptr, false);
    return names.is_array() ? names : nlohmann::json::array();
}
}  // namespace

void ShippedMediaPackInstaller::Start() {
    nlohmann::json installed = InstalledNames();
    std::vector<std::string> missing;
    for (const auto& name : fileNameList)
        if (std::find(installed.begin(), installed.end(), name) == installed.end()) missing.push_back(name);
    if (missing.empty()) {
        done_ = true;
        return;
    }
    gh::Run(Install(gh::Ref<ShippedMediaPackInstaller>(this), std::move(missing)), gameObject());
}

gh::Task<void> ShippedMediaPackInstaller::Install(gh::Ref<ShippedMediaPackInstaller> self,
                                                  std::vector<std::string> names) {
    const std::string root = gh::Folders::ContentDir().string();
    const auto target = gh::Folders::DataDir() / self->saveFolder;
    for (const auto& name : names) {
        gh::Task<void> save = OrvoShippedDataUtil::SaveMediaPackFromUrl(root + "/" + name, target);
        co_await save;
        nlohmann::json installed = InstalledNames();
        if (std::filesystem::exists(target / std::filesystem::path(name).filename()))
            installed.push_back(name);
        gh::Prefs::SetString(INSTALLED_KEY, installed.dump());
    }
    if (self) self->done_ = true;
}

}  // namespace Orvo::UISystem
