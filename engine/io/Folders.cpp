/*
 * Resolves the data and content folders, reads whole files and replaces files atomically. One
 * FolderState holds both folders and a generation number, raised by SetDataDir and by the static
 * reset, which callers compare with a remembered value. WriteFileAtomic writes a temporary file,
 * flushes it, renames it over the target and flushes the folder. A process killed before the
 * rename leaves its temporary file behind, and RemoveAbandonedTempFiles finds it by the name
 * pattern TempPathFor uses.
 */
#include "engine/io/Folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/core/AppName.h"
#include "engine/core/ContentError.h"
#include "engine/core/StaticResets.h"

namespace gh {

namespace fs = std::filesystem;

namespace {
struct FolderState {
    fs::path dataDir;  // empty: the default
    fs::path contentDir = "content";
    std::uint64_t generation = 0;
};
FolderState& State() {
    static FolderState s;
    return s;
}

GH_STATIC_RESET([] {
    State().dataDir.clear();
    State().contentDir = "content";
    // Raised rather than set back to 0, so a holder of an older value still sees a change.
    ++State().generation;
});

fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

fs::path DefaultDataDir() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / AppName::Get();
    return HomeDir() / ".local" / "share" / AppName::Get();
}

[[noreturn]] void Fail(int error, const std::string& what, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// A write may take fewer bytes than asked, so the rest goes out in the next round. On false, errno
// still holds the reason.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

fs::path TempPathFor(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    // For "save.json" this gives ".save.json.tmp-4321-0": the process id separates processes, the
    // counter separates writes within one. The file sits in the target's folder because rename
    // cannot cross file systems.
    std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++);
    return path.parent_path() / name;
}

void SyncDirectory(const fs::path& dir, const fs::path& forFile) {
    // A bare file name has an empty parent path, which stands for the working folder.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(errno, "cannot open the folder of", forFile);
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0) Fail(error, "cannot flush the folder of", forFile);
}
}  // namespace

void Folders::SetDataDir(const fs::path& dir) {
    State().dataDir = dir;
    ++State().generation;
}

fs::path Folders::DataDir() {
    // The default is worked out anew on each call, so it follows changes to the environment.
    fs::path dir = State().dataDir.empty() ? DefaultDataDir() : State().dataDir;
    // A folder that cannot be made shows up as a named error at the first write into it.
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    return dir;
}

std::uint64_t Folders::DataDirGeneration() { return State().generation; }

fs::path Folders::SampleContentDir() {
    std::error_code ec;
    if (fs::is_regular_file("content/settings/build.json", ec)) return "content";
    return fs::path(GH_SOURCE_DIR) / "content";
}

void Folders::SetContentDir(const fs::path& dir) { State().contentDir = dir; }
fs::path Folders::ContentDir() { return State().contentDir; }

fs::path Folders::ResolveContentPath(std::string_view relative) {
    std::string text(relative);
    // Joining an absolute path with fs::path's "/" operator would discard contentDir altogether.
    if (!text.empty() && text.front() == '/')
        throw ContentError("content path \"" + text +
                           "\" is absolute; content paths are relative to the content folder");
    // Compares each whole part between slashes: "a/.." is refused at its second part, while "a..b"
    // passes.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        if (text.compare(start, end - start, "..") == 0)
            throw ContentError("content path \"" + text + "\" leaves the content folder");
        start = end + 1;
    }
    return State().contentDir / text;
}

void Folders::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    fs::path temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail(errno, "cannot create a temporary file for", path);
    int error = 0;
    // The data must be on disk before the rename, or a power loss could leave the new name on
    // incomplete contents.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    // The first error is the one reported; a failing close counts only when nothing failed before
    // it.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail(error, "cannot write", path);
    }
    // If this throws, the new contents are already in place under the target name; only their
    // survival of a power loss is uncertain.
    SyncDirectory(path.parent_path(), path);
}

void Folders::RemoveAbandonedTempFiles(const fs::path& path) {
    std::string prefix = "." + path.filename().string() + ".tmp-";
    std::error_code ec;
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    // A folder that cannot be opened yields an end iterator, so the loop does nothing.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // The writer's process id is in the name; a live writer may still be using its file.
        auto writer = static_cast<pid_t>(std::atoi(name.c_str() + prefix.size()));
        // Signal 0 only tests for existence: ESRCH means the process is gone, while EPERM means it
        // runs under another user, so its file stays. Names without a number give 0 and are
        // skipped, as kill would take 0 for the caller's own process group.
        if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

std::string Folders::ReadFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(errno, "cannot read", path);
    std::string bytes;
    struct stat info {};
    // The size is only a hint for reserving memory; reading goes on to the end of the file, so one
    // that grows or reports 0 is still read whole.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may overwrite errno.
            int error = errno;
            ::close(fd);
            Fail(error, "cannot read", path);
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace gh
