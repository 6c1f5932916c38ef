#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/uisystem/UISystemInterfaces.h"
#include "engine/media/AssetPackage.h"

namespace Orvo::UISystem {

// The loaded asset packages and what they hold, by asset name. Packages come from a sub-folder
// of the shipped files and of the data folder (files with the package extension, sub-folders
// included); the shipped files are read-only, so only the data folder's sub-folder is created
// when it is missing.
class OrvoMediaPackDataStore : public IOrvoMediaPackDataStore {
  public:
    explicit OrvoMediaPackDataStore(const std::string& mediaPackSavedFolderPath);
    explicit OrvoMediaPackDataStore(bool loadFromAssetsFolder);
    // Without it a quoted folder name would choose the flag's constructor.
    explicit OrvoMediaPackDataStore(const char* mediaPackSavedFolderPath)
        : OrvoMediaPackDataStore(std::string(mediaPackSavedFolderPath)) {}

    std::vector<std::shared_ptr<gh::AssetPackage>> mediaPackCacheList;

    void CacheAllMediaPacksInFolder();
    void CacheMediaPacksFromFolderPath(const std::filesystem::path& folderPath);

    std::vector<std::string> CachedAssetFullNameList() const override;
    std::vector<std::string> CachedAssetNameList() const;
    std::vector<std::string> CachedAssetBaseNameList() const;
    bool IsLoadedMediaPacks() const { return !mediaPackCacheList.empty(); }
    // Computed at first use and kept.
    const std::vector<std::shared_ptr<gh::Sprite>>& CachedSpriteList();
    const std::vector<std::shared_ptr<gh::AudioClip>>& CachedAudioClipList();

    bool ExistAssetInCashe(const std::string& assetName) const;
    bool Contains(const std::string& mediaPackName) const;
    bool ExistMediaPackInAssetsFolder(const std::string& mediaPackName) const;

    std::shared_ptr<gh::Sprite> GetSpriteFromMediaPack(const std::string& assetName) override;
    std::shared_ptr<gh::Sprite> GetTextureFromMediaPack(const std::string& assetName);
    std::shared_ptr<gh::Sprite> GetTexture2DFromMediaPack(const std::string& assetName) override;
    std::shared_ptr<gh::AudioClip> GetAudioClipFromMediaPack(const std::string& assetName);

    // Empties the package list and forgets the picture list; the sound list stays.
    void ClearAllCashe() override;

    // The package file extension, from settings/packages.json ({"extension": ".ghpack"}).
    static std::string PackageExtension();

  private:
    const gh::AssetPackage* PackageHolding(const std::string& assetName) const;
    std::shared_ptr<gh::Sprite> FetchPicture(const std::string& assetName);

    std::optional<std::vector<std::shared_ptr<gh::Sprite>>> cachedSpriteList;
    std::optional<std::vector<std::shared_ptr<gh::AudioClip>>> cachedAudioClipList;
};

}  // namespace Orvo::UISystem
