#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// Where the game's files live: the persistent data folder (saves, logs, downloads) and the
// read-only content folder shipped with the game.
class Folders {
  public:
    // The player sets this from --data-dir. Default: $XDG_DATA_HOME/NAME, else
    // ~/.local/share/NAME, NAME being the AppName (also what an empty path selects). Created on
    // demand.
    static void SetDataDir(const std::filesystem::path& dir);
    static std::filesystem::path DataDir();
    // Counts changes of the data folder, so holders of files inside it notice a switch.
    static std::uint64_t DataDirGeneration();

    // Where a program finds its game when no --content is given, tried in order: ./content when
    // the working folder holds a game; for a program run from its build tree, the source tree's;
    // for an installed one, PREFIX/share/NAME/content beside its own PREFIX/bin, then NAME/content
    // in each XDG data folder ($XDG_DATA_HOME, then $XDG_DATA_DIRS or /usr/local/share:/usr/share).
    // A folder holds a game when it has settings/build.json.
    struct ContentPlace {
        std::filesystem::path dir;
        std::string what;  // for the log: "the working folder", "the source tree", ...
    };
    // The places in the order they are tried; `program` is the running executable's path and
    // `buildTree` the folder it was built in (programs under it count as not installed).
    static std::vector<ContentPlace> ContentPlaces(const std::filesystem::path& program,
                                                   const std::filesystem::path& buildTree);
    // The first of the running program's places that holds a game; nullopt when none does.
    static std::optional<ContentPlace> FindContent();
    // FindContent's folder, else the first place tried (for an error that names it).
    static std::filesystem::path SampleContentDir();
    // Every place tried, one a line, for an error when none holds a game.
    static std::string ContentPlacesTried();

    // The folder for the log: the data folder when one was chosen (--data-dir), else
    // $XDG_STATE_HOME/NAME or ~/.local/state/NAME. Created on demand.
    static std::filesystem::path LogDir();

    static void SetContentDir(const std::filesystem::path& dir);
    static std::filesystem::path ContentDir();
    // A content path ("images/items/key.png", always with '/') as a file path. Absolute paths
    // and ".." parts are refused with a ContentError naming the path.
    static std::filesystem::path ResolveContentPath(std::string_view relative);

    // Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the
    // new file: a temporary file in the same folder, written, flushed to disk, renamed over
    // the target, then the folder flushed. Throws std::system_error naming the path.
    static void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    // Deletes the temporary files of atomic writes to `path` that a stopped process left
    // (".NAME.tmp-PID-N" beside it): ones whose writer is no longer running, or whose process id
    // now belongs to another process (this one included). A live writer's file stays.
    static void RemoveAbandonedTempFiles(const std::filesystem::path& path);
    // The same for the atomic writes to every file of `dir`; each writer calls it on its folder
    // at start.
    static void RemoveAbandonedTempFilesIn(const std::filesystem::path& dir);
    // The whole file. Throws std::system_error naming the path (code ENOENT when missing).
    static std::string ReadFile(const std::filesystem::path& path);
};

}  // namespace gh
