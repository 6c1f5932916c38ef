#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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

    // The sample game's content folder: ./content when the working folder holds a game (its
    // settings/build.json), else the repository's, so programs find it from any working folder.
    static std::filesystem::path SampleContentDir();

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
