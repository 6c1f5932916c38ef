/*
 * Checks where content, data and logs are looked for, and how files are written, read and cleaned
 * up. The folder choices are process-wide and depend on environment variables, so tests set the
 * folder explicitly and change variables through a scope object that puts them back. The file
 * tests work in a subfolder of the harness's data folder and judge results by what is left on
 * disk.
 */
#include "engine/io/Folders.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/ContentError.h"
#include "tests/support/Harness.h"

namespace fs = std::filesystem;

namespace {

struct PathCase {
    const char* path;
    bool refused;
};

TEST(Folders, ContentPathsCannotLeaveTheContentFolder) {
    gh::test::Harness harness;
    gh::Folders::SetContentDir(harness.contentDir());
    // What counts is a whole component of two dots, not a name that merely contains them. "a/.."
    // is refused although it leads no higher than the content folder itself. An absolute path must
    // be refused because joining it to a folder with the path operator would discard that folder.
    const PathCase cases[] = {
        {"scenes/Title.json", false}, {"a/./b.png", false},  {"..hidden/x", false}, {"a..b/c", false},
        {"../secret", true},          {"a/../../etc", true}, {"a/..", true},        {"..", true},
        {"/etc/passwd", true},        {"/", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.refused) {
            try {
                gh::Folders::ResolveContentPath(c.path);
                ADD_FAILURE() << "accepted";
            } catch (const gh::ContentError& e) {
                // The message must quote the path as it was given, so that the content that asked
                // for it can be found.
                EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.path + "\""), std::string::npos)
                    << e.what();
            }
        } else {
            // Paths compare component by component, so this also requires "a/./b.png" to come back
            // with its dot still in place.
            EXPECT_EQ(gh::Folders::ResolveContentPath(c.path), harness.contentDir() / c.path);
        }
    }
}

// Sets environment variables for one scope and puts the old values back.
class EnvScope {
  public:
    // The old value is copied before the change, since the pointer from getenv may not survive it.
    // A name may be set repeatedly; each call saves the value it replaces.
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        Apply(name, value);
    }
    ~EnvScope() {
        // Newest first, so that the oldest saved value is applied last. After unset, "state" and
        // "relative", the saved list holds unset and "state"; going backwards ends at unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->first, it->second);
    }

  private:
    // No value removes the variable, while an empty text leaves it set but empty; the tests need
    // both.
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Folders, DefaultDataFolderFollowsXdgAndIsCreated) {
    gh::test::Harness harness;
    fs::path home = harness.dataDir() / "home";
    fs::path xdg = harness.dataDir() / "xdg";
    struct Case {
        std::optional<std::string> xdgDataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {xdg.string(), xdg / "glassharbor"},
        {std::nullopt, home / ".local/share/glassharbor"},
        {"", home / ".local/share/glassharbor"},
        {"relative/dir", home / ".local/share/glassharbor"},  // XDG ignores relative paths
    };
    gh::Folders::SetDataDir({});  // the default
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
        // A new scope for each row restores the variables before the next. The data folder is
        // asked for after they change, so an answer remembered from the first row would fail the
        // second.
        EnvScope env;
        env.Set("HOME", home.string());
        env.Set("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(gh::Folders::DataDir(), c.expected);
        // Nothing in the test creates these folders, so the call to DataDir() must have done it.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
    gh::Folders::SetDataDir(harness.dataDir() / "chosen");
    EXPECT_EQ(gh::Folders::DataDir(), harness.dataDir() / "chosen");
    EXPECT_TRUE(fs::is_directory(harness.dataDir() / "chosen"));
}

TEST(Folders, LogFolderFollowsXdgStateUnlessADataFolderWasChosen) {
    gh::test::Harness harness;
    fs::path home = harness.dataDir() / "home";
    // Declared once for the whole test, so the later Set calls replace the earlier values and the
    // destructor unwinds them together.
    EnvScope env;
    env.Set("HOME", home.string());
    gh::Folders::SetDataDir({});
    env.Set("XDG_STATE_HOME", (harness.dataDir() / "state").string());
    EXPECT_EQ(gh::Folders::LogDir(), harness.dataDir() / "state/glassharbor");
    env.Set("XDG_STATE_HOME", "relative");
    EXPECT_EQ(gh::Folders::LogDir(), home / ".local/state/glassharbor");
    EXPECT_TRUE(fs::is_directory(home / ".local/state/glassharbor"));
    gh::Folders::SetDataDir(harness.dataDir() / "chosen");
    // A chosen folder holds the logs directly, with no program folder added below it.
    EXPECT_EQ(gh::Folders::LogDir(), harness.dataDir() / "chosen");
}

TEST(Folders, ContentIsLookedForBesideAnInstalledProgramThenInTheXdgDataFolders) {
    EnvScope env;
    env.Set("HOME", "/home/player");
    const fs::path source = fs::path(GH_SOURCE_DIR) / "content";
    struct Case {
        const char* label;
        fs::path program;
        std::optional<std::string> dataHome, dataDirs;
        std::vector<fs::path> expected;
    };
    // A program inside the build folder passed below gets the source tree's content and no XDG
    // places, even though both variables are set. An installed one gets the share folder beside
    // its bin folder, then the data home, then the data folders in their order. In the last row
    // /usr/share appears twice, once from the program's place and once from the default list:
    // repeats are kept.
    const Case cases[] = {
        {"run from its build tree", "/work/build/glassharbor", "/xdg", "/a", {"content", source}},
        {"installed, XDG set (a relative entry is ignored)",
         "/opt/gh/bin/glassharbor",
         "/xdg",
         "/a:relative:/b/",
         {"content", "/opt/gh/share/glassharbor/content", "/xdg/glassharbor/content",
          "/a/glassharbor/content", "/b/glassharbor/content"}},
        {"installed, XDG unset",
         "/usr/bin/glassharbor",
         std::nullopt,
         std::nullopt,
         {"content", "/usr/share/glassharbor/content", "/home/player/.local/share/glassharbor/content",
          "/usr/local/share/glassharbor/content", "/usr/share/glassharbor/content"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        env.Set("XDG_DATA_HOME", c.dataHome);
        env.Set("XDG_DATA_DIRS", c.dataDirs);
        std::vector<fs::path> dirs;
        // The expected places need not exist on the machine, because the list names candidates.
        // Comparing whole vectors checks the order too, which decides where content is looked for
        // first.
        for (const auto& place : gh::Folders::ContentPlaces(c.program, "/work/build"))
            dirs.push_back(place.dir);
        EXPECT_EQ(dirs, c.expected);
    }
}

TEST(Folders, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    gh::test::Harness harness;
    fs::path dir = harness.dataDir() / "w";
    fs::create_directories(dir);
    fs::path file = dir / "save.bin";
    gh::Folders::WriteFileAtomic(file, "first version, longer than the second");
    // The length is passed because the text has a zero byte inside; without it the string would
    // end after "sec". Being shorter than the first version, it would also expose an old tail left
    // in the file.
    gh::Folders::WriteFileAtomic(file, std::string("sec\0nd", 6));
    EXPECT_EQ(gh::Folders::ReadFile(file), std::string("sec\0nd", 6));
    // One entry means that no temporary file was left beside the saved one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(Folders, FileErrorsNameThePath) {
    gh::test::Harness harness;
    fs::path missing = harness.dataDir() / "no-such-folder" / "file.txt";
    try {
        gh::Folders::WriteFileAtomic(missing, "x");
        ADD_FAILURE() << "write into a missing folder succeeded";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    try {
        gh::Folders::ReadFile(missing);
        ADD_FAILURE() << "read of a missing file succeeded";
    } catch (const std::system_error& e) {
        // The code is compared as well as the text, so a caller can tell a missing file from other
        // failures.
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
}

// A process id that no process has: a child's, once it has ended.
pid_t EndedProcess() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The child has been waited for, so its id no longer belongs even to a zombie.
    return child;
}

TEST(Folders, AbandonedTemporaryFilesAreRemovedAndALiveWritersKept) {
    gh::test::Harness harness;
    fs::path dir = harness.dataDir() / "w";
    fs::create_directories(dir);
    const std::string ended = std::to_string(EndedProcess());
    // Ended, but not waited for yet.
    const pid_t unreaped = ::fork();
    if (unreaped == 0) ::_exit(0);
    siginfo_t exited{};
    // Waits for the exit without collecting it. A zombie's id still answers a test signal as a
    // live process would, so the cleanup has to tell the two apart.
    ASSERT_EQ(::waitid(P_PID, unreaped, &exited, WEXITED | WNOWAIT), 0);  // it stays a zombie
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());  // running since before the files
    struct Case {
        std::string name;
        bool aged;  // last written long before its writer's process id started
        bool removedForSave, removedInFolder;
    };
    // A temporary name is a dot, the target's name, ".tmp-", the writer's process id, a dash and a
    // number. Cleaning up for save.json must leave the pack's file alone, which cleaning the whole
    // folder removes. Names that miss a part of the pattern stay in both modes, even with an ended
    // process's id in them.
    const Case cases[] = {
        {".save.json.tmp-" + ended + "-0", false, true, true},     // its writer stopped
        {".save.json.tmp-" + self + "-99", false, true, true},     // an earlier process with this id
        {".save.json.tmp-" + parent + "-0", false, false, false},  // a live writer's
        {".save.json.tmp-" + parent + "-1", true, true, true},     // the id went to another process
        {".save.json.tmp-" + std::to_string(unreaped) + "-0", false, true, true},
        {".pack.ghpack.tmp-" + ended + "-3", false, false, true},  // another writer's, in the folder
        {".save.json.tmp-" + ended, false, false, false},          // not a temporary file's name
        {"save.json.tmp-" + ended + "-0", false, false, false},
        {".save.json.tmp-x" + ended + "-0", false, false, false},
        {".tmp-" + ended + "-0", false, false, false},
        {"save.json", false, false, false},
    };
    // The files are written again for each mode, since the first mode removes some of them.
    for (bool inFolder : {false, true}) {
        for (const Case& c : cases) {
            std::ofstream(dir / c.name) << "partial";
            if (c.aged) {
                // The access time is left alone and the modification time becomes 100000 seconds
                // after the epoch. The parent process started long after that, so it cannot have
                // written the file, although its id matches.
                const timespec times[2] = {{0, UTIME_OMIT}, {100000, 0}};  // 1970
                ASSERT_EQ(::utimensat(AT_FDCWD, (dir / c.name).c_str(), times, 0), 0);
            }
        }
        if (inFolder)
            gh::Folders::RemoveAbandonedTempFilesIn(dir);
        else
            gh::Folders::RemoveAbandonedTempFiles(dir / "save.json");
        for (const Case& c : cases)
            EXPECT_EQ(!fs::exists(dir / c.name), inFolder ? c.removedInFolder : c.removedForSave)
                << c.name << (inFolder ? " (whole folder)" : " (save.json)");
    }
    ::waitpid(unreaped, nullptr, 0);
}

}  // namespace
