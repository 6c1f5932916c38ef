#include "data/packages/ShippedMediaPackInstaller.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/packages/OrvoShippedDataUtil.h"
#include "data/uisystem/UIController.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::UISystem::ShippedMediaPackInstaller, "ShippedMediaPackInstaller");

namespace Orvo::UISystem {

namespace fs = std::filesystem;

namespace {
// The names installed before. A value that is not a list of names is kept aside (and logged);
// `damaged` tells so.
std::vector<std::string> InstalledNames(bool& damaged) {
    damaged = false;
    auto names = gh::ParseJson<nlohmann::json>(
        gh::Prefs::GetString(ShippedMediaPackInstaller::INSTALLED_KEY, "[]"), nullptr, false);
    std::vector<std::string> list;
    if (names.is_array() &&
        std::all_of(names.begin(), names.end(), [](const auto& n) { return n.is_string(); })) {
        for (const auto& n : names) list.push_back(n.template get<std::string>());
        return list;
    }
    damaged = true;
    const std::string text = gh::Prefs::GetString(ShippedMediaPackInstaller::INSTALLED_KEY);
    const std::string keptAs = gh::DamagedRecords::Keep(ShippedMediaPackInstaller::INSTALLED_KEY, text);
    gh::Log::Error(std::string("The list of installed packages could not be read and was kept under \"") +
                   keptAs + "\"; every shipped package is checked and copied where needed");
    return list;
}

// `count` bytes of `file` from `offset`; false when they cannot be read.
bool ReadPart(const fs::path& file, std::uintmax_t offset, size_t count, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(count, '\0');
    return in.seekg(static_cast<std::streamoff>(offset)) &&
           in.read(bytes.data(), static_cast<std::streamsize>(count));
}

// What is wrong with `copy` of the package `shipped`; empty when it is whole (or there is no
// shipped package to compare it with).
std::string CopyProblem(const fs::path& shipped, const fs::path& copy) {
    std::error_code ec;
    const auto status = fs::status(copy, ec);
    if (!fs::exists(status)) return "is missing";
    if (!fs::is_regular_file(status)) return "is not a file";
    const std::uintmax_t size = fs::file_size(shipped, ec);
    if (ec) return "";
    const std::uintmax_t copySize = fs::file_size(copy, ec);
    if (ec) return "cannot be read";
    if (copySize != size) return "differs in size from the shipped package";
    const size_t end =
        static_cast<size_t>(std::min<std::uintmax_t>(size, ShippedMediaPackInstaller::kComparedBytes));
    std::string a, b;
    for (std::uintmax_t offset : {std::uintmax_t{0}, size - end}) {
        if (!ReadPart(shipped, offset, end, a)) return "";
        if (!ReadPart(copy, offset, end, b)) return "cannot be read";
        if (a != b) return "differs from the shipped package";
    }
    return "";
}
}  // namespace

void ShippedMediaPackInstaller::Awake() {
    const auto target = gh::Folders::DataDir() / saveFolder;
    // A copy cut short leaves its temporary file; the copy itself is checked and made again below.
    gh::Folders::RemoveAbandonedTempFilesIn(target);
    bool listDamaged = false;
    std::vector<std::string> installed = InstalledNames(listDamaged);
    bool listChanged = listDamaged;
    bool copied = false;
    for (const auto& name : fileNameList) {
        const auto shipped = gh::Folders::ContentDir() / name;
        const auto copy = target / fs::path(name).filename();
        const std::string problem = CopyProblem(shipped, copy);
        const bool known = std::find(installed.begin(), installed.end(), name) != installed.end();
        if (!problem.empty()) {
            if (known)
                gh::Log::Warning("the copy of " + name + " at " + copy.string() + " " + problem +
                                 "; copied again");
            if (!OrvoShippedDataUtil::SaveShippedFileNow(name, target)) continue;
            copied = true;
        }
        if (!known) {
            installed.push_back(name);
            listChanged = true;
        }
    }
    if (listChanged) gh::Prefs::SetString(INSTALLED_KEY, nlohmann::json(installed).dump());
    // A user-interface system already awake scanned the folder before the copies were there.
    if (auto* ui = copied ? gh::FindFirst<UIController>() : nullptr) ui->ReloadMediaPacks();
}

}  // namespace Orvo::UISystem
