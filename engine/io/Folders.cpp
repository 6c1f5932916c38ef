/*
 * Works out which folders the game reads from and writes to, and does the file writes that must
 * survive a crash. The chosen data and content folders sit in one shared FolderState, and the
 * getters build their paths from it, the environment and AppName. Content lookup lists candidate
 * folders in order and takes the first that holds settings/build.json. An atomic write goes
 * through a temporary file whose name carries the writer's process id; the cleanup reads that id
 * back to tell a running write from an abandoned one, asking the in-flight set when the id is this
 * process's own.
 */
#include "engine/io/Folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/AppName.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

// The build folder, so a program run from it takes the source tree's content.
#ifndef GH_BINARY_DIR
#define GH_BINARY_DIR ""
#endif

namespace gh {

namespace fs = std::filesystem;

namespace {
struct FolderState {
    fs::path dataDir;  // empty: the default
    fs::path contentDir = "content";
    // Goes up on every SetDataDir, even to the same folder, so holders compare it for inequality
    // only.
    std::uint64_t generation = 0;
};
FolderState& State() {
    static FolderState s;
    return s;
}

GH_STATIC_RESET([] {
    State().dataDir.clear();
    State().contentDir = "content";
    // Counted on rather than zeroed: a holder that remembered generation 0 would otherwise take
    // the reset state for the one it already knows.
    ++State().generation;
});

// An unset or empty HOME falls through to the password database, and then to the working folder.
fs::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// An XDG base folder: the variable when it holds an absolute path (the rules ignore a relative
// one), else the default under the home folder.
fs::path XdgHome(const char* variable, const char* fallback) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg == '/') return xdg;
    return HomeDir() / fallback;
}

fs::path DefaultDataDir() { return XdgHome("XDG_DATA_HOME", ".local/share") / AppName::Get(); }

// The error code overload makes a missing or unreadable folder count as holding no game instead of
// throwing.
bool HoldsGame(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "settings/build.json", ec);
}

// Compares whole path parts after links and ".." are resolved, so /a/build contains
// /a/build/bin/run but not /a/build2/run. An empty folder is refused first, as it has no parts
// that could differ and would contain everything.
bool Inside(const fs::path& folder, const fs::path& path) {
    if (folder.empty()) return false;
    std::error_code ec;
    const fs::path outer = fs::weakly_canonical(folder, ec);
    const fs::path inner = fs::weakly_canonical(path, ec);
    auto [end, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

// Empty when the link cannot be read; ContentPlaces then lists the source tree, as for a program
// in its build tree.
fs::path RunningProgram() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

// Takes the error number as an argument because cleanup such as close or unlink may change errno
// before the throw.
[[noreturn]] void Fail(int error, const std::string& what, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// One write may accept only part of the bytes, so the loop goes on with the rest. On false, errno
// still holds the reason for the caller.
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

// The file goes beside its target because a rename cannot cross file systems. Process 41 writing
// saves/a.json gets saves/.a.json.tmp-41-0 first, and the counter keeps later or parallel writes
// apart. ParseTempName reads this form back, so the two must change together.
fs::path TempPathFor(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter++);
    return path.parent_path() / name;
}

// The temporary files this process is writing now. Any other file named for this process was
// left by an earlier one that had the same id.
struct Writing {
    std::mutex lock;
    std::set<std::string> files;
};
Writing& InFlight() {
    static Writing w;
    return w;
}

// Keeps a name in the in-flight set for the lifetime of the object, so it is also taken out when a
// write throws.
class InFlightMark {
  public:
    explicit InFlightMark(const fs::path& temp) : temp_(temp.string()) {
        std::lock_guard hold(InFlight().lock);
        InFlight().files.insert(temp_);
    }
    ~InFlightMark() {
        std::lock_guard hold(InFlight().lock);
        InFlight().files.erase(temp_);
    }
    // A copy's destructor would take the name out while the write is still running.
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;

  private:
    std::string temp_;
};

// When process `pid` started, in seconds since 1970, as /proc tells; nullopt when it cannot.
// A process that ended but was not waited for yet writes nothing more: infinity, later than
// any file.
std::optional<double> ProcessStart(pid_t pid) {
    // Read once and kept for the life of the process, a failure included.
    static const std::optional<long long> boot = []() -> std::optional<long long> {
        std::ifstream in("/proc/stat");
        for (std::string word; in >> word;)
            if (word == "btime") {
                long long seconds = 0;
                if (in >> seconds) return seconds;
                break;
            }
        return std::nullopt;
    }();
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (!boot || ticksPerSecond <= 0) return std::nullopt;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // "PID (NAME) STATE ...": the name may hold anything, so the fields count from its last ')';
    // the start time, in clock ticks after boot, is field 22.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 1));
    std::string state, skipped;
    fields >> state;
    if (state == "Z" || state == "X") return std::numeric_limits<double>::infinity();
    // The state was field 3, so this passes over the 18 fields from 4 to 21 and the next read gets
    // field 22.
    for (int field = 4; field < 22; ++field) fields >> skipped;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    // With a boot time of 1000 and 100 ticks a second, 250 ticks give 1002.5.
    return static_cast<double>(*boot) + static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
}

// The target's name and the writer's process id in a temporary file's name ".NAME.tmp-PID-N";
// nullopt for any other name.
std::optional<std::pair<std::string, pid_t>> ParseTempName(const std::string& name) {
    // The last mark counts, since the target's own name may contain ".tmp-". In ".a.json.tmp-41-0"
    // it is at 7, which gives the name "a.json" and the rest "41-0".
    const auto mark = name.rfind(".tmp-");
    // A mark below 2 leaves no room for a name after the leading dot, as in "..tmp-1-0".
    if (name.empty() || name[0] != '.' || mark == std::string::npos || mark < 2) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(mark + 5);
    const auto dash = rest.find('-');
    auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
        return std::nullopt;
    long long pid = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // Parsed in a wider type so that a number too big for a process id is refused, not truncated.
    // Zero is refused too: kill would take it as the caller's process group.
    if (error != std::errc{} || pid <= 0 || pid > INT_MAX) return std::nullopt;
    return std::pair{name.substr(1, mark - 1), static_cast<pid_t>(pid)};
}

// Whether no running process can still be writing `temp`, named for process `writer`.
bool Abandoned(const fs::path& temp, pid_t writer) {
    // The process check below would always find this process running, so for its own id the set
    // decides.
    if (writer == ::getpid()) {
        std::lock_guard hold(InFlight().lock);
        return !InFlight().files.contains(temp.string());
    }
    // Signal 0 only tests for existence. Other errors, such as a lack of permission, still mean
    // that the process is there.
    if (::kill(writer, 0) != 0 && errno == ESRCH) return true;
    // A process that started after the file was last written got the id of its writer later.
    struct stat info {};
    if (::stat(temp.c_str(), &info) != 0) return false;
    const std::optional<double> started = ProcessStart(writer);
    constexpr double kSlackSeconds = 2;  // the boot time is in whole seconds
    // For a file last written at 1000, a process started at 1001 may be its writer and the file
    // stays; one started at 1002.5 cannot be. An unknown start time keeps the file as well.
    return started && *started > static_cast<double>(info.st_mtime) + kSlackSeconds;
}

// Removes the abandoned temporary files in `dir`; of the writes to `target` only, when given.
void RemoveAbandoned(const fs::path& dir, const std::string* target) {
    // Collected first and removed after the loop, so the folder does not change while it is being
    // listed.
    std::vector<fs::path> abandoned;
    std::error_code ec;
    // A folder that cannot be opened yields no entries, so nothing is removed.
    for (const auto& entry : fs::directory_iterator(dir.empty() ? fs::path(".") : dir, ec)) {
        const auto parsed = ParseTempName(entry.path().filename().string());
        if (!parsed || (target && parsed->first != *target)) continue;
        if (std::error_code kind; !entry.is_regular_file(kind)) continue;
        if (Abandoned(entry.path(), parsed->second)) abandoned.push_back(entry.path());
    }
    for (const fs::path& file : abandoned)
        if (fs::remove(file, ec))
            Log::Info("removed " + file.string() + ", left by a write that was cut short");
}

// A rename changes the folder, not the file, so flushing the file alone does not make the new name
// durable.
void SyncDirectory(const fs::path& dir, const fs::path& forFile) {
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
    fs::path dir = State().dataDir.empty() ? DefaultDataDir() : State().dataDir;
    // A folder that cannot be made shows up as a named error at the first write into it.
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    return dir;
}

std::uint64_t Folders::DataDirGeneration() { return State().generation; }

// Only lists candidates, without checking that they exist. The working folder is always in it, so
// the list is never empty.
std::vector<Folders::ContentPlace> Folders::ContentPlaces(const fs::path& program,
                                                          const fs::path& buildTree) {
    const std::string name = AppName::Get();
    std::vector<ContentPlace> places{{"content", "the working folder"}};
    if (program.empty() || Inside(buildTree, program)) {
        places.push_back({fs::path(GH_SOURCE_DIR) / "content", "the source tree"});
        return places;
    }
    std::error_code ec;
    // Two steps up from the resolved program: /opt/x/bin/run gives the prefix /opt/x.
    const fs::path prefix = fs::weakly_canonical(program, ec).parent_path().parent_path();
    places.push_back({prefix / "share" / name / "content", "the program's own prefix " + prefix.string()});
    places.push_back({XdgHome("XDG_DATA_HOME", ".local/share") / name / "content", "the user's data folder"});
    std::string dirs = "/usr/local/share:/usr/share";
    if (const char* xdg = std::getenv("XDG_DATA_DIRS"); xdg && *xdg) dirs = xdg;
    // For "/a:/b" the parts start at 0 and 3, and the next start, 6, is past the size 5 and ends
    // the loop. Empty or relative parts are passed over.
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const fs::path dir = dirs.substr(start, end - start);
        if (dir.is_absolute())
            places.push_back({dir / name / "content", "the system's data folder " + dir.string()});
        start = end + 1;
    }
    return places;
}

std::optional<Folders::ContentPlace> Folders::FindContent() {
    for (const ContentPlace& place : ContentPlaces(RunningProgram(), GH_BINARY_DIR))
        if (HoldsGame(place.dir)) return place;
    return std::nullopt;
}

fs::path Folders::SampleContentDir() {
    if (auto found = FindContent()) return found->dir;
    return ContentPlaces(RunningProgram(), GH_BINARY_DIR).back().dir;
}

std::string Folders::ContentPlacesTried() {
    std::string text;
    for (const ContentPlace& place : ContentPlaces(RunningProgram(), GH_BINARY_DIR))
        text += "  " + place.dir.string() + " (" + place.what + ")\n";
    return text;
}

fs::path Folders::LogDir() {
    fs::path dir = State().dataDir.empty() ? XdgHome("XDG_STATE_HOME", ".local/state") / AppName::Get()
                                           : State().dataDir;
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    return dir;
}

// Leaves the generation alone, as that tells holders of data files about their own folder only.
void Folders::SetContentDir(const fs::path& dir) { State().contentDir = dir; }
fs::path Folders::ContentDir() { return State().contentDir; }

fs::path Folders::ResolveContentPath(std::string_view relative) {
    std::string text(relative);
    // Joining an absolute path would replace the content folder instead of extending it.
    if (!text.empty() && text.front() == '/')
        throw ContentError("content path \"" + text +
                           "\" is absolute; content paths are relative to the content folder");
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        // Only a whole part equal to ".." is refused: "a/../b" throws, while "a/..b" passes.
        if (text.compare(start, end - start, "..") == 0)
            throw ContentError("content path \"" + text + "\" leaves the content folder");
        start = end + 1;
    }
    return State().contentDir / text;
}

void Folders::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    fs::path temp = TempPathFor(path);
    // Marked before the file is created, so there is no moment when it exists unmarked.
    InFlightMark writing(temp);
    // O_EXCL makes the open fail rather than write into a file that already has this name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail(errno, "cannot create a temporary file for", path);
    int error = 0;
    // The flush must come before the rename, or a crash could leave the target's name on a file
    // whose bytes never reached the disk.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    // A failed close counts as a failed write, but does not replace an earlier error.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail(error, "cannot write", path);
    }
    // The new file is already in place here, so a throw from this step does not mean that the old
    // one is still there.
    SyncDirectory(path.parent_path(), path);
}

void Folders::RemoveAbandonedTempFiles(const fs::path& path) {
    const std::string target = path.filename().string();
    RemoveAbandoned(path.parent_path(), &target);
}

void Folders::RemoveAbandonedTempFilesIn(const fs::path& dir) { RemoveAbandoned(dir, nullptr); }

std::string Folders::ReadFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(errno, "cannot read", path);
    std::string bytes;
    struct stat info {};
    // The size is only a hint for the reservation; reading goes on until the end of the file, so
    // one that grows meanwhile is still read to its end.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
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
