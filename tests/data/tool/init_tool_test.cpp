#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "tests/data/tool/ToolProcess.h"

namespace fs = std::filesystem;
using tooltest::ToolFolder;
using tooltest::ToolRun;

namespace {

const fs::path kStarter = fs::path(GH_SOURCE_DIR) / "tools" / "starter";

// Every file below `root`, by its path inside it, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(root).generic_string()] = tooltest::Slurp(entry.path());
    return files;
}

}  // namespace

// The installed tool has no source tree: what it writes must be the starter folder itself, byte
// for byte (pictures and CR LF sheets included), and that game must lint clean and play to its end.
TEST(ToolInit, WritesTheStarterGameWhichLintsCleanAndPlaysToItsEnd) {
    ToolFolder folder;
    const fs::path game = folder.dir() / "mygame";
    ToolRun init = folder.Tool("init " + game.string());
    ASSERT_EQ(init.exitCode, 0) << init.err;
    EXPECT_NE(init.out.find("lint --content " + game.string()), std::string::npos) << init.out;

    const auto written = Tree(game);
    const auto expected = Tree(kStarter);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(written.size(), expected.size());
    for (const auto& [path, bytes] : expected) {
        auto it = written.find(path);
        ASSERT_NE(it, written.end()) << path << " was not written";
        EXPECT_TRUE(it->second == bytes) << path << " differs from tools/starter";
    }

    ToolRun lint = folder.Tool("lint --content " + game.string());
    EXPECT_EQ(lint.exitCode, 0) << lint.out << lint.err;
    EXPECT_NE(lint.out.find("0 errors, 0 warnings"), std::string::npos) << lint.out;

    const std::string play = std::string(GH_BUILD_DIR) + "/glassharbor --headless --content " +
                             game.string() + " --script " + (game / "play" / "finish.play").string() +
                             " --data-dir " + (folder.dir() / "data").string() + " >" +
                             (folder.dir() / "play.err").string() + " 2>&1";
    EXPECT_EQ(std::system(play.c_str()), 0) << folder.Read("play.err");
}

// Nothing an author has is overwritten: a folder holding anything, or a file, is refused as it is.
TEST(ToolInit, WritesOnlyIntoANewOrEmptyFolder) {
    ToolFolder folder;
    folder.Write("full/notes.txt", "mine");
    folder.Write("afile", "mine");
    fs::create_directories(folder.dir() / "empty");
    struct Case {
        std::string args;
        int exitCode;
    };
    const Case cases[] = {
        {"init " + (folder.dir() / "full").string(), 1},
        {"init " + (folder.dir() / "afile").string(), 1},
        {"init", 2},
        {"init a b", 2},
        {"init " + (folder.dir() / "empty").string(), 0},
    };
    for (const Case& c : cases) {
        ToolRun run = folder.Tool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << ": " << run.err;
    }
    EXPECT_EQ(folder.Read("full/notes.txt"), "mine");
    EXPECT_EQ(Tree(folder.dir() / "full").size(), 1u);
    EXPECT_EQ(folder.Read("afile"), "mine");
    EXPECT_TRUE(fs::is_regular_file(folder.dir() / "empty" / "settings" / "build.json"));
}
