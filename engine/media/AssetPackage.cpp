/*
 * Opens zip archives as asset packages and serves their entries as bytes, sprites or audio clips.
 * Loading checks entry names and declared sizes, then builds three lookup maps over the stored
 * names and keeps the archive open. A read resolves the asked name through those maps to an
 * archive index and inflates that entry in chunks, holding it to its declared size. The sprite and
 * clip loaders pass the bytes on to their decoders. Loaded packages sit in a shared list, which
 * keeps them alive until it is cleared, and the size limits are shared by all packages.
 */
#include "engine/media/AssetPackage.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace gh {

namespace {
std::vector<std::shared_ptr<AssetPackage>>& Loaded() {
    static std::vector<std::shared_ptr<AssetPackage>> loaded;
    return loaded;
}
GH_STATIC_RESET([] {
    Loaded().clear();
    AssetPackage::limits() = AssetPackage::Limits{};
});

constexpr size_t kChunk = size_t(64) << 10;  // bytes inflated per read

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Fills `problem` only on failure, when the returned pointer is null. ZIP_CHECKCONS makes libzip
// run extra consistency checks on opening, and zip_discard closes the archive without writing
// anything back.
Archive Open(const std::filesystem::path& file, std::string* problem) {
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!z && problem) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        *problem = zip_error_strerror(&e);
        zip_error_fini(&e);
    }
    return Archive(z, &zip_discard);
}

// Entry names are content paths: relative, '/'-separated, never leaving the package.
bool SafeEntry(const std::string& name) {
    // A colon at index 1 means a drive prefix, as in "C:/door.png"; a colon further along is
    // accepted.
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find(':') == 1)
        return false;
    // Compares whole path parts, so "a/../b" is refused at its second part while "a..b" passes.
    // The last part sets `start` to size + 1, which ends the loop.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::string_view FileName(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts at the last dot only: "images/door.tar.gz" gives "door.tar". A name whose only dot comes
// first, such as ".door", stays whole.
std::string_view Stem(std::string_view path) {
    std::string_view name = FileName(path);
    auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}
}  // namespace

std::shared_ptr<AssetPackage> AssetPackage::LoadFromFile(const std::filesystem::path& file) {
    std::string problem;
    Archive archive = Open(file, &problem);
    if (!archive) throw ContentError("asset package " + file.string() + " cannot be read: " + problem);
    auto package = std::make_shared<AssetPackage>();
    package->file_ = file;
    package->name_ = file.stem().string();
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // What the entries declare, each counted at most up to the entry limit (past it, Read refuses
    // the entry and nothing more of it is ever read).
    uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) throw ContentError("asset package " + file.string() + " has an unreadable entry name");
        std::string name = raw;
        if (!name.empty() && name.back() == '/') continue;  // a folder
        if (!SafeEntry(name))
            throw ContentError("asset package " + file.string() + " is refused: its entry \"" + name +
                               "\" leaves the package (absolute or \"..\" path)");
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry with no recorded size adds nothing here. With the default limits, eight entries
        // declaring 1 GiB count 64 MiB apiece and reach exactly 512 MiB, which passes; a ninth is
        // refused.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) == 0 &&
            (st.valid & ZIP_STAT_SIZE))
            declared += std::min<uint64_t>(st.size, limits().maxEntryBytes);
        package->entries_.push_back(std::move(name));
        package->indices_.push_back(static_cast<uint64_t>(i));
    }
    if (declared > limits().maxPackageBytes)
        throw ContentError("asset package " + file.string() + " is refused: its entries declare " +
                           std::to_string(declared) + " bytes, more than the package limit of " +
                           std::to_string(limits().maxPackageBytes));
    // A separate pass, because the map keys are views into these strings: growing `entries_` after
    // taking a view could move the strings and leave it dangling. emplace keeps an existing key,
    // so the first of two equal names wins.
    for (size_t i = 0; i < package->entries_.size(); ++i) {
        std::string_view entry = package->entries_[i];
        package->byPath_.emplace(entry, i);
        package->byFileName_.emplace(FileName(entry), i);
        package->byStem_.emplace(Stem(entry), i);
    }
    package->archive_ =
        std::shared_ptr<void>(archive.release(), [](void* z) { zip_discard(static_cast<zip_t*>(z)); });
    // Reached only after the checks have passed, so a refused file throws without entering the
    // list.
    Loaded().push_back(package);
    return package;
}

// A full path beats a file name, which beats a stem: "door.png" misses the first map and hits the
// second for "images/door.png". The pointer is into `entries_`, which Read relies on.
const std::string* AssetPackage::Find(const std::string& assetName) const {
    for (const auto* index : {&byPath_, &byFileName_, &byStem_})
        if (auto it = index->find(assetName); it != index->end()) return &entries_[it->second];
    return nullptr;
}

bool AssetPackage::Contains(const std::string& assetName) const { return Find(assetName) != nullptr; }

// An unknown name leaves `bytes` untouched; a later failure leaves it empty.
bool AssetPackage::Read(const std::string& assetName, std::string& bytes) const {
    const std::string* entry = Find(assetName);
    if (!entry) return false;
    bytes.clear();
    auto* archive = static_cast<zip_t*>(archive_.get());
    // The position in `entries_` can differ from the archive index because folders were skipped:
    // with "images/" then "images/door.png", the picture is at position 0 but index 1.
    const auto index = static_cast<zip_uint64_t>(indices_[static_cast<size_t>(entry - entries_.data())]);
    const std::string where = "asset package " + file_.string() + ": " + *entry;
    zip_stat_t st;
    zip_stat_init(&st);
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(nullptr, &zip_fclose);
    if (zip_stat_index(archive, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        // The SIZE_MAX test keeps the narrowing to size_t exact and `declared + 1` from wrapping
        // to 0, even if the limit is raised.
        if (st.size > limits().maxEntryBytes || st.size >= SIZE_MAX) {
            Log::Error(where + " is refused: it declares " + std::to_string(st.size) +
                       " bytes, more than the entry limit of " + std::to_string(limits().maxEntryBytes));
            return false;
        }
        in.reset(zip_fopen_index(archive, index, 0));
    }
    // Also taken when the entry has no recorded size, since `in` was then never opened.
    if (!in) {
        Log::Error(where + ": cannot open it: " + zip_strerror(archive));
        return false;
    }
    // In chunks, to one byte past the declared size: an entry inflating further lies about its
    // size and is refused there, whatever it would have inflated to.
    const size_t declared = static_cast<size_t>(st.size);
    bytes.reserve(declared + 1);
    // For 100000 declared bytes the requests are 65536, then 34465, of which 34464 arrive, then 1,
    // which returns 0 and ends the loop. `want` never reaches 0, because a size above `declared`
    // returns first.
    for (;;) {
        const size_t at = bytes.size();
        const size_t want = std::min(kChunk, declared + 1 - at);
        bytes.resize(at + want);
        zip_int64_t got = zip_fread(in.get(), bytes.data() + at, want);
        if (got < 0) {
            Log::Error(where + " is damaged: " + zip_file_strerror(in.get()));
            bytes.clear();
            return false;
        }
        // A read may return less than asked, so the unused tail is cut before the sizes are
        // compared.
        bytes.resize(at + static_cast<size_t>(got));
        if (got == 0) break;
        if (bytes.size() > declared) {
            Log::Error(where + " is refused: it inflates to more than the " + std::to_string(declared) +
                       " bytes it declares");
            bytes.clear();
            return false;
        }
    }
    if (bytes.size() != declared) {
        Log::Error(where + " is damaged: " + std::to_string(bytes.size()) + " of its " +
                   std::to_string(declared) + " bytes");
        bytes.clear();
        return false;
    }
    return true;
}

// The sprite is named after the entry's stem, whichever form of the name was asked for. Find
// cannot return null here, since Read has just succeeded with the same name.
std::shared_ptr<Sprite> AssetPackage::LoadSprite(const std::string& assetName) const {
    std::string bytes;
    if (!Read(assetName, bytes)) return nullptr;
    const std::string* entry = Find(assetName);
    return Sprite::FromEncoded(std::string(Stem(*entry)), bytes,
                               *entry + " in asset package " + file_.string());
}

std::shared_ptr<AudioClip> AssetPackage::LoadAudioClip(const std::string& assetName) const {
    std::string bytes;
    if (!Read(assetName, bytes)) return nullptr;
    return AudioClip::FromEncoded(std::string(Stem(*Find(assetName))), std::move(bytes));
}

// Drops only the list's references: a package still held elsewhere stays usable, with its archive
// open.
void AssetPackage::UnloadAll() { Loaded().clear(); }

void AssetPackage::ClearCache() {}

// Returns a reference, so callers change the limits by assignment. Read consults them on each
// call, so a new entry limit also applies to packages already loaded.
AssetPackage::Limits& AssetPackage::limits() {
    static Limits limits;
    return limits;
}

}  // namespace gh
