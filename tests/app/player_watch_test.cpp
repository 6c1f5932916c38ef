/*
 * Tests live reloading from outside: a play script rewrites a scene file while the player is
 * running and checks what is on screen after each change. Room builds the scene, WriteLine turns
 * it into a script command, and the test runs the same script with and without --watch. The exit
 * code tells whether the script's expectations held.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/data/tool/ToolProcess.h"
#include "tests/support/PlayerProcess.h"

namespace fs = std::filesystem;

namespace {

// The object names give the path Canvas/Label that the script looks up. The label is pasted into
// the JSON as it is, so it must not contain quotes or backslashes.
std::string Room(const std::string& label) {
    return R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [)"
           R"({"name": "Label", "rect": {"size": [800, 100]}, "components": [{"type": "Text", "text": ")" +
           label + R"("}]}]}]})";
}

// A script line for write-content: the JSON text quoted, its quotes escaped.
std::string WriteLine(const std::string& path, const std::string& text) {
    std::string quoted;
    // {"a": 1} becomes {\"a\": 1}. Only quotes are escaped, so a backslash or a line break in the
    // text would reach the script unchanged.
    for (char c : text) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "write-content " + path + " \"" + quoted + "\"\n";
}

}  // namespace

// The player with --watch, headless, on a content folder of its own that the script edits.
TEST(PlayerWatch, AnEditedSceneReloadsAndABrokenOneIsShownWhileTheGamePlaysOn) {
    gh::test::TempFolder temp("gh-player-watch-");
    const fs::path dir = temp.path();
    fs::create_directories(dir / "content/settings");
    fs::create_directories(dir / "content/scenes");
    fs::create_directories(dir / "data");
    std::ofstream(dir / "content/settings/build.json") << R"({"scenes": ["Room"]})";
    std::ofstream(dir / "content/scenes/Room.json") << Room("before");
    // The order matters. The good edit proves that reloading works; the cut-off JSON must then
    // leave "after" on screen and bring up the error line; the last edit must both load and remove
    // that line. Each wait gives the player half a second to notice the change.
    std::ofstream(dir / "watch.play") << "expect-text Canvas/Label before\n"
                                      << WriteLine("scenes/Room.json", Room("after")) << "wait 0.5\n"
                                      << "expect-text Canvas/Label after\n"
                                      << WriteLine("scenes/Room.json", "{\"objects\": [") << "wait 0.5\n"
                                      << "expect-text Canvas/Label after\n"
                                      << "expect-active LiveReloadLog/Line/Text\n"
                                      << "expect-log not valid JSON\n"
                                      << "screenshot broken.png\n"
                                      << WriteLine("scenes/Room.json", Room("fixed")) << "wait 0.5\n"
                                      << "expect-text Canvas/Label fixed\n"
                                      << "expect-absent LiveReloadLog\n";
    // Both runs share the folders and the script and differ only in the extra option; the second
    // run overwrites the out and err files of the first.
    auto run = [&](const std::string& extra) {
        std::string cmd = "timeout 60 " + std::string(GH_BUILD_DIR) + "/glassharbor --headless --content " +
                          (dir / "content").string() + " --data-dir " + (dir / "data").string() +
                          " --screenshot-dir " + dir.string() + " --script " + (dir / "watch.play").string() +
                          extra + " >" + (dir / "out").string() + " 2>" + (dir / "err").string();
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run(" --watch"), 0) << tooltest::Slurp(dir / "err");
    // The script names the picture without a folder, so it lands in the one given by
    // --screenshot-dir.
    EXPECT_TRUE(fs::is_regular_file(dir / "broken.png"));

    // Without --watch the script may not touch the content.
    std::ofstream(dir / "content/scenes/Room.json") << Room("before");
    // The first run left "fixed" in the scene. With "before" back in place the script's opening
    // expectation can hold, so the run gets as far as the first write-content and fails there.
    EXPECT_EQ(run(""), 1);
    EXPECT_NE(tooltest::Slurp(dir / "err")
                  .find("write-content changes the content folder; it runs only with --watch"),
              std::string::npos)
        << tooltest::Slurp(dir / "err");
    // The refusal must come before the write: the file still holds the old label.
    EXPECT_NE(tooltest::Slurp(dir / "content/scenes/Room.json").find("before"), std::string::npos);
}
