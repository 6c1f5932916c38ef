#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"

namespace gh {

// An asset package: a zip archive holding pictures and sounds under their content paths
// ("images/rooms/door.png"). Its entries are read when asked for; nothing is unpacked to disk.
// An entry is found by its full path, its file name, or its file name without extension.
class AssetPackage {
  public:
    AssetPackage() = default;
    AssetPackage(const AssetPackage&) = delete;  // its indexes point into its own entries
    AssetPackage& operator=(const AssetPackage&) = delete;

    // How much a package may inflate to. A few megabytes of archive can declare, or inflate to,
    // gigabytes, so entries are read in chunks and stop at these. Tests may lower them; each
    // engine reset puts the defaults back.
    struct Limits {
        uint64_t maxEntryBytes = uint64_t(64) << 20;     // one entry, inflated
        uint64_t maxPackageBytes = uint64_t(512) << 20;  // all entries of a package, inflated
    };
    static Limits& limits();

    // Opens and checks a package file. A file that is not a readable archive, holds an entry
    // whose path is absolute or has a ".." part, or whose entries together declare more than
    // limits().maxPackageBytes throws ContentError naming the file.
    static std::shared_ptr<AssetPackage> LoadFromFile(const std::filesystem::path& file);

    // The package's name: its file name without extension.
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // Entry paths in archive order (folders left out).
    const std::vector<std::string>& AssetNames() const { return entries_; }
    bool Contains(const std::string& assetName) const;
    // Whether an entry's file name without extension is `baseName` ("door" for
    // "images/rooms/door.png").
    bool ContainsBaseName(std::string_view baseName) const { return byStem_.count(baseName) != 0; }

    // The bytes of the entry; false when the package has no such entry, or it cannot be read or
    // declares or inflates to more than limits().maxEntryBytes (logged, naming package and entry).
    // Reading stops as soon as the bytes pass what the entry declares, so a lying size costs no
    // more memory than a true one.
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
    std::vector<uint64_t> indices_;  // each entry's index in the archive
    // Entries by full path, file name and file name without extension, the first in archive
    // order for each; the views point into entries_, which does not change once loaded.
    std::unordered_map<std::string_view, size_t> byPath_, byFileName_, byStem_;
    // The archive stays open while the package is loaded, so a fetch reads only its entry.
    std::shared_ptr<void> archive_;
};

}  // namespace gh
