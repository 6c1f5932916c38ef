#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"

namespace gh {

// An asset package: a zip archive holding pictures and sounds under their content paths
// ("images/rooms/door.png"). Its entries are read when asked for; nothing is unpacked to disk.
// An entry is found by its full path, its file name, or its file name without extension.
class AssetPackage {
  public:
    // Opens and checks a package file. A file that is not a readable archive, or holds an entry
    // whose path is absolute or has a ".." part, throws ContentError naming the file.
    static std::shared_ptr<AssetPackage> LoadFromFile(const std::filesystem::path& file);

    // The package's name: its file name without extension.
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // Entry paths in archive order (folders left out).
    const std::vector<std::string>& AssetNames() const { return entries_; }
    bool Contains(const std::string& assetName) const;

    // The bytes of the entry; false when the package has no such entry (or it cannot be read,
    // which is logged).
    bool Read(const std::string& assetName, std::string& bytes) const;
    // A picture or a sound clip made from an entry; nullptr when there is none (logged when the
    // entry exists but cannot be decoded).
    std::shared_ptr<Sprite> LoadSprite(const std::string& assetName) const;
    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& assetName) const;

    // Forgets the loaded packages; pictures and clips already made from them stay whole (they own
    // their pixels), so nothing that shows one is left dangling.
    static void UnloadAll();
    // Forgets packages kept from earlier downloads (there is no download cache on the desktop; a
    // package is only ever read from its file).
    static void ClearCache();

  private:
    const std::string* Find(const std::string& assetName) const;

    std::string name_;
    std::filesystem::path file_;
    std::vector<std::string> entries_;
    // The archive stays open while the package is loaded, so a fetch reads only its entry.
    std::shared_ptr<void> archive_;
};

}  // namespace gh
