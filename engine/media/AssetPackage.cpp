/*
 * Opens zip archives of content and turns their entries into bytes, sprites and audio clips.
 * Loading lists and checks the entry names once, then leaves the archive handle open inside the
 * package. Later requests resolve a name with Find, pull the bytes through Read and pass them to
 * Sprite or AudioClip. A file-wide list keeps a reference to each loaded package until UnloadAll
 * or a static reset empties it.
 */
#include "engine/media/AssetPackage.h"

#include <zip.h>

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
GH_STATIC_RESET([] { Loaded().clear(); });

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Returns an empty Archive on failure, with libzip's reason in `problem` if one is given.
// ZIP_CHECKCONS adds consistency checks at opening, so an archive that fails them is refused here
// and not at a later read. The zip_discard deleter closes the handle without writing anything
// back.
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
    // A colon at index 1 catches a drive prefix such as "C:x", which the leading-slash test would
    // miss.
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find(':') == 1)
        return false;
    // Walks the parts between slashes, so only a whole part equal to ".." is refused: "a/../b"
    // fails at its second part, while "a..b/c" passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::string FileName(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Stem(const std::string& path) {
    std::string name = FileName(path);
    auto dot = name.rfind('.');
    // The last dot counts, so "a/door.v2.png" gives "door.v2". A name whose only dot comes first,
    // such as ".png", is kept whole.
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
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) throw ContentError("asset package " + file.string() + " has an unreadable entry name");
        std::string name = raw;
        if (!name.empty() && name.back() == '/') continue;  // a folder
        if (!SafeEntry(name))
            throw ContentError("asset package " + file.string() + " is refused: its entry \"" + name +
                               "\" leaves the package (absolute or \"..\" path)");
        package->entries_.push_back(std::move(name));
    }
    package->archive_ =
        std::shared_ptr<void>(archive.release(), [](void* z) { zip_discard(static_cast<zip_t*>(z)); });
    // Registered last, so a load that threw leaves nothing in the list. The list is not searched
    // beforehand: loading the same file twice gives two packages, each with its own handle.
    Loaded().push_back(package);
    return package;
}

// Three full passes, so an exact path beats a file name, which beats a stem; within a pass the
// first entry in archive order wins. The pointer refers into entries_ and must not outlive the
// package.
const std::string* AssetPackage::Find(const std::string& assetName) const {
    for (const auto& e : entries_)
        if (e == assetName) return &e;
    for (const auto& e : entries_)
        if (FileName(e) == assetName) return &e;
    for (const auto& e : entries_)
        if (Stem(e) == assetName) return &e;
    return nullptr;
}

bool AssetPackage::Contains(const std::string& assetName) const { return Find(assetName) != nullptr; }

bool AssetPackage::Read(const std::string& assetName, std::string& bytes) const {
    const std::string* entry = Find(assetName);
    if (!entry) return false;
    auto* archive = static_cast<zip_t*>(archive_.get());
    zip_stat_t st;
    zip_stat_init(&st);
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(nullptr, &zip_fclose);
    // The size sets the buffer length below, so an entry without a known size is not opened and
    // takes the error path.
    if (zip_stat(archive, entry->c_str(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
        in.reset(zip_fopen(archive, entry->c_str(), 0));
    if (!in) {
        Log::Error("asset package " + file_.string() + ": cannot open " + *entry + ": " +
                   zip_strerror(archive));
        return false;
    }
    bytes.resize(static_cast<size_t>(st.size));
    // An empty entry succeeds without a read. A short count, or the -1 of a failed read, differs
    // from the size and counts as damage; `bytes` has been resized by then, so callers must go by
    // the return value.
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(in.get(), bytes.data(), bytes.size());
    if (got != static_cast<zip_int64_t>(bytes.size())) {
        Log::Error("asset package " + file_.string() + ": " + *entry + " is damaged");
        return false;
    }
    return true;
}

std::shared_ptr<Sprite> AssetPackage::LoadSprite(const std::string& assetName) const {
    std::string bytes;
    if (!Read(assetName, bytes)) return nullptr;
    // Find cannot return null here, because Read succeeds only after finding the same name.
    return Sprite::FromEncoded(Stem(*Find(assetName)), bytes);
}

std::shared_ptr<AudioClip> AssetPackage::LoadAudioClip(const std::string& assetName) const {
    std::string bytes;
    if (!Read(assetName, bytes)) return nullptr;
    return AudioClip::FromEncoded(Stem(*Find(assetName)), std::move(bytes));
}

void AssetPackage::UnloadAll() { Loaded().clear(); }

void AssetPackage::ClearCache() {}

}  // namespace gh
