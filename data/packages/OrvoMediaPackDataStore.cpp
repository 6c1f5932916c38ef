#include "data/packages/OrvoMediaPackDataStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/scene/ContentPath.h"

namespace Orvo::UISystem {

namespace fs = std::filesystem;

namespace {
constexpr const char* kSettings = "settings/packages.json";
constexpr const char* kDefaultExtension = ".ghpack";

std::string FileName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string BaseName(const std::string& path) {
    std::string name = FileName(path);
    auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsPackage(const fs::path& file, const std::string& extension) {
    return file.extension().string() == extension;
}

// Package files under `folder`, sub-folders included, in path order (a listing order that
// does not change between runs). Folders (and other entries that are not plain files) named like
// a package are left out, and listed in `skipped` when given.
std::vector<fs::path> PackageFiles(const fs::path& folder, const std::string& extension,
                                   std::vector<fs::path>* skipped = nullptr) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        if (!IsPackage(it->path(), extension)) continue;
        if (it->is_regular_file())
            files.push_back(it->path());
        else if (skipped)
            skipped->push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    if (skipped) std::sort(skipped->begin(), skipped->end());
    return files;
}

void ForgetLoadedPackages() {
    gh::AssetPackage::ClearCache();
    gh::AssetPackage::UnloadAll();
}

bool IsInside(const fs::path& folder, const fs::path& root) {
    std::error_code ec;
    auto rel = fs::absolute(folder, ec)
                   .lexically_normal()
                   .lexically_relative(fs::absolute(root, ec).lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}
}  // namespace

std::string OrvoMediaPackDataStore::PackageExtension() {
    if (!gh::ContentPath::Exists(kSettings)) return kDefaultExtension;
    nlohmann::json j;
    try {
        j = gh::ParseJson<nlohmann::json>(gh::ContentPath::ReadText(kSettings), nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        throw gh::ContentError(std::string(kSettings) + ": not valid JSON: " + e.what());
    }
    if (!j.is_object() || !j.contains("extension") || !j["extension"].is_string() ||
        !j["extension"].get<std::string>().starts_with("."))
        throw gh::ContentError(std::string(kSettings) + ": extension: expected a text such as \".ghpack\"");
    return j["extension"].get<std::string>();
}

OrvoMediaPackDataStore::OrvoMediaPackDataStore(const std::string& mediaPackSavedFolderPath) {
    ForgetLoadedPackages();
    CacheMediaPacksFromFolderPath(gh::Folders::ContentDir() / mediaPackSavedFolderPath);
    CacheMediaPacksFromFolderPath(gh::Folders::DataDir() / mediaPackSavedFolderPath);
}

OrvoMediaPackDataStore::OrvoMediaPackDataStore(bool loadFromAssetsFolder) {
    ForgetLoadedPackages();
    if (loadFromAssetsFolder) CacheAllMediaPacksInFolder();
}

void OrvoMediaPackDataStore::CacheAllMediaPacksInFolder() {
    mediaPackCacheList.clear();
    CacheMediaPacksFromFolderPath(gh::Folders::ContentDir());
    CacheMediaPacksFromFolderPath(gh::Folders::DataDir());
}

void OrvoMediaPackDataStore::CacheMediaPacksFromFolderPath(const fs::path& folderPath) {
    std::error_code ec;
    if (!fs::is_directory(folderPath, ec)) {
        if (IsInside(folderPath, gh::Folders::ContentDir())) {
            gh::Log::Info("no package folder in the shipped files: " + folderPath.string());
            return;
        }
        gh::Log::Info("フォルダ作成=" + folderPath.string());
        if (!fs::create_directories(folderPath, ec) && ec) {
            gh::Log::Error("cannot create " + folderPath.string() + ": " + ec.message());
            return;
        }
    }
    gh::Log::Info("読み込み開始:" + fs::absolute(folderPath, ec).string());
    std::vector<fs::path> files, skipped;
    try {
        files = PackageFiles(folderPath, PackageExtension(), &skipped);
    } catch (const std::exception& e) {
        gh::Log::Error(e.what());
        return;
    }
    for (const auto& path : skipped)
        gh::Log::Warning("asset package " + path.string() +
                         (fs::is_directory(path, ec) ? " is a folder" : " is not a regular file") +
                         ", not a package file: skipped");
    for (const auto& file : files) {
        try {
            mediaPackCacheList.push_back(gh::AssetPackage::LoadFromFile(file));
        } catch (const gh::ContentError& e) {
            gh::Log::Error(e.what());  // names the file; the other packages still load
        }
    }
}

std::vector<std::string> OrvoMediaPackDataStore::CachedAssetFullNameList() const {
    std::vector<std::string> names;
    for (const auto& package : mediaPackCacheList)
        names.insert(names.end(), package->AssetNames().begin(), package->AssetNames().end());
    return names;
}

std::vector<std::string> OrvoMediaPackDataStore::CachedAssetNameList() const {
    std::vector<std::string> names = CachedAssetFullNameList();
    for (auto& n : names) n = FileName(n);
    return names;
}

std::vector<std::string> OrvoMediaPackDataStore::CachedAssetBaseNameList() const {
    std::vector<std::string> names = CachedAssetFullNameList();
    for (auto& n : names) n = BaseName(n);
    return names;
}

const std::vector<std::shared_ptr<gh::Sprite>>& OrvoMediaPackDataStore::CachedSpriteList() {
    if (!cachedSpriteList) {
        std::vector<std::shared_ptr<gh::Sprite>> sprites;
        for (const auto& name : CachedAssetNameList())
            if (name.find(".png") != std::string::npos) sprites.push_back(GetSpriteFromMediaPack(name));
        cachedSpriteList = std::move(sprites);
    }
    return *cachedSpriteList;
}

const std::vector<std::shared_ptr<gh::AudioClip>>& OrvoMediaPackDataStore::CachedAudioClipList() {
    if (!cachedAudioClipList) {
        std::vector<std::shared_ptr<gh::AudioClip>> clips;
        for (const auto& name : CachedAssetNameList())
            if (name.find(".mp3") != std::string::npos) clips.push_back(GetAudioClipFromMediaPack(name));
        cachedAudioClipList = std::move(clips);
    }
    return *cachedAudioClipList;
}

bool OrvoMediaPackDataStore::ExistAssetInCashe(const std::string& assetName) const {
    return std::any_of(mediaPackCacheList.begin(), mediaPackCacheList.end(),
                       [&](const auto& p) { return p->ContainsBaseName(assetName); });
}

bool OrvoMediaPackDataStore::Contains(const std::string& mediaPackName) const {
    return std::any_of(mediaPackCacheList.begin(), mediaPackCacheList.end(),
                       [&](const auto& p) { return p->name() == mediaPackName; });
}

bool OrvoMediaPackDataStore::ExistMediaPackInAssetsFolder(const std::string& mediaPackName) const {
    const std::string wanted = BaseName(mediaPackName);
    const std::string extension = PackageExtension();
    for (const fs::path& root : {gh::Folders::ContentDir(), gh::Folders::DataDir()}) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        try {
            for (const auto& file : PackageFiles(root, extension))
                if (file.stem().string() == wanted) return true;
        } catch (const std::exception& e) {
            gh::Log::Error(e.what());
        }
    }
    return false;
}

const gh::AssetPackage* OrvoMediaPackDataStore::PackageHolding(const std::string& assetName) const {
    for (const auto& package : mediaPackCacheList)
        if (package->Contains(assetName)) return package.get();
    return nullptr;
}

std::shared_ptr<gh::Sprite> OrvoMediaPackDataStore::FetchPicture(const std::string& assetName) {
    const gh::AssetPackage* package = PackageHolding(assetName);
    if (!package) {
        gh::Log::Error("該当データがありません");
        gh::Log::Error("no loaded asset package holds the picture \"" + assetName + "\"");
        return nullptr;
    }
    std::string name = assetName.find(".png") == std::string::npos ? assetName + ".png" : assetName;
    return package->LoadSprite(name);
}

std::shared_ptr<gh::Sprite> OrvoMediaPackDataStore::GetSpriteFromMediaPack(const std::string& assetName) {
    return FetchPicture(assetName);
}

std::shared_ptr<gh::Sprite> OrvoMediaPackDataStore::GetTextureFromMediaPack(const std::string& assetName) {
    return FetchPicture(assetName);
}

std::shared_ptr<gh::Sprite> OrvoMediaPackDataStore::GetTexture2DFromMediaPack(const std::string& assetName) {
    return FetchPicture(assetName);
}

std::shared_ptr<gh::AudioClip> OrvoMediaPackDataStore::GetAudioClipFromMediaPack(
    const std::string& assetName) {
    const gh::AssetPackage* package = PackageHolding(assetName);
    if (!package) {
        gh::Log::Error("該当データがありません=" + assetName);
        gh::Log::Error("no loaded asset package holds the sound \"" + assetName + "\"");
        return nullptr;
    }
    std::string name = assetName.find(".mp3") == std::string::npos ? assetName + ".mp3" : assetName;
    return package->LoadAudioClip(name);
}

void OrvoMediaPackDataStore::ClearAllCashe() {
    mediaPackCacheList.clear();
    cachedSpriteList.reset();
}

}  // namespace Orvo::UISystem
