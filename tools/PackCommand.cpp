// pack DIR OUT / pack --list FILE: builds or lists an asset package (a zip archive of assets
// under their content paths).
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/media/AssetPackage.h"
#include "tools/ToolCommands.h"

namespace tool {
namespace {

namespace fs = std::filesystem;

// Paths are relative to dir with forward slashes, ready to serve as entry names. Links to files
// count as files, while linked folders are not entered.
std::vector<std::string> FilesUnder(const fs::path& dir) {
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), dir).generic_string());
    // Directory order is unspecified; sorting gives the same entry order for the same set of
    // files.
    std::sort(files.begin(), files.end());
    return files;
}

// Lists the files first, then writes the archive to OUT.tmp and renames it to OUT. The temporary
// file sits beside OUT, so the rename stays within one file system and an existing OUT is
// untouched until then.
void Build(const fs::path& dir, const fs::path& out) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw ToolError(dir.string() + " is not a folder");
    std::vector<std::string> files = FilesUnder(dir);
    if (files.empty()) throw ToolError(dir.string() + " holds no files");
    fs::path temp = out;
    temp += ".tmp";
    int error = 0;
    // ZIP_TRUNCATE discards the contents of a temporary file left by an earlier run.
    zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) throw ToolError("cannot create " + out.string());
    for (const auto& name : files) {
        fs::path source = dir / name;
        // OUT may lie inside DIR, where an older package or a leftover temporary file would
        // otherwise be packed into the new one. A path that does not exist yet compares as
        // different.
        if (fs::equivalent(source, temp, ec) || fs::equivalent(source, out, ec)) continue;
        // Start 0 and length -1 mean the whole file. libzip reads the data in zip_close, so the
        // sources must stay in place until then.
        zip_source_t* src = zip_source_file(z, source.c_str(), 0, -1);
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A successful zip_file_add takes over the source; after a failure it is still ours to
            // free.
            if (src) zip_source_free(src);
            // Copied before zip_discard, which frees the archive that owns the message.
            std::string why = zip_strerror(z);
            zip_discard(z);
            fs::remove(temp, ec);
            throw ToolError("cannot add " + name + ": " + why);
        }
    }
    // A failed zip_close leaves the archive open, hence the discard before the temporary file is
    // removed.
    if (zip_close(z) != 0) {
        std::string why = zip_strerror(z);
        zip_discard(z);
        fs::remove(temp, ec);
        throw ToolError("cannot write " + out.string() + ": " + why);
    }
    fs::rename(temp, out, ec);
    if (ec) throw ToolError("cannot write " + out.string() + ": " + ec.message());
    std::printf("%s: %zu assets\n", out.string().c_str(), files.size());
}

// Goes through the engine's own package loader, so an archive it refuses with a ContentError fails
// here with the same reason.
void List(const fs::path& file) {
    try {
        auto package = gh::AssetPackage::LoadFromFile(file);
        for (const auto& name : package->AssetNames()) std::printf("%s\n", name.c_str());
    } catch (const gh::ContentError& e) {
        throw ToolError(e.what());
    }
}

int RunPack(const std::vector<std::string>& args) {
    // --list counts only as the first argument; later on it is refused below as an unknown option.
    if (!args.empty() && args[0] == "--list") {
        if (args.size() != 2) throw UsageError("usage: pack --list FILE");
        List(args[1]);
        return 0;
    }
    // Runs before the count, so that a mistyped option is named instead of answered with the
    // general usage line.
    for (const auto& a : args)
        if (a.starts_with("-")) throw UsageError("unknown option \"" + a + "\"");
    if (args.size() != 2) throw UsageError("usage: pack DIR OUT or pack --list FILE");
    Build(args[0], args[1]);
    return 0;
}

}  // namespace
}  // namespace tool

GH_TOOL_COMMAND({"pack", "builds or lists an asset package",
                 "usage: glassharbor-tool pack DIR OUT\n"
                 "       glassharbor-tool pack --list FILE\n"
                 "\n"
                 "Builds the asset package OUT (a zip archive) from every file under the folder DIR,\n"
                 "each stored under its path inside DIR: a folder laid out like the content folder\n"
                 "(images/rooms/door.png, sounds/se/bell.mp3) gives a package whose pictures and\n"
                 "sounds the game finds by name. The package is written whole or not at all.\n"
                 "With --list, prints the asset paths of the package FILE, one a line; a damaged\n"
                 "archive, or one with an entry that leaves the package (an absolute or \"..\" path),\n"
                 "is refused.\n"
                 "The game loads files with the extension of content/settings/packages.json\n"
                 "(.ghpack by default).\n"
                 "Exit 0 on success, 1 when the work fails, 2 on a usage error.\n"
                 "Example: glassharbor-tool pack build/lighthouse content/packages/lighthouse.ghpack\n",
                 tool::RunPack});
