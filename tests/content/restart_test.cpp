#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

// The sample stage solved by the real player, then the player started again on the same data
// folder: the second run finds the rooms as the first one left them.
namespace {

int Play(const std::filesystem::path& script, const std::filesystem::path& data) {
    std::string command = "'" + std::string(GH_BUILD_DIR) +
                          "/glassharbor' --headless --log-level error --script '" + script.string() +
                          "' --data-dir '" + data.string() + "'";
    return std::system(command.c_str());
}

}  // namespace

TEST(SampleStage, ARestartKeepsTheSolvedRooms) {
    std::filesystem::path source = GH_SOURCE_DIR;
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("gh-stage-restart-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    ASSERT_EQ(Play(source / "tests/e2e/stage1_solve.play", data), 0);
    EXPECT_EQ(Play(source / "tests/content/after_restart.play", data), 0);
    std::filesystem::remove_all(data);
}
