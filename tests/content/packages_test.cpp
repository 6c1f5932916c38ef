#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/PlayerProcess.h"

namespace {

// The lighthouse's package removed from the data folder after the first start: the next start
// logs what is missing, draws the room without those pictures, and the game goes on.
TEST(SamplePackages, ARemovedPackageIsLoggedAndTheRoomStillPlays) {
    gh::test::TempFolder data("gh-packages-");
    std::filesystem::path source = GH_SOURCE_DIR;
    ASSERT_EQ(gh::test::RunPlayerScript(source / "tests/e2e/package_room.play", data.path()), 0);
    ASSERT_TRUE(std::filesystem::remove(data.path() / "mediapacks/lighthouse.ghpack"));

    std::filesystem::path script = data.path() / "removed.play";
    std::ofstream(script) << "#!glassharbor --scene 1_1_Lighthouse\n"
                             "wait 1\n"
                             "expect-scene 1_1_Lighthouse\n"
                             "expect-log 該当データがありません\n"
                             "expect-log no loaded asset package holds the picture \"plaque\"\n"
                             // the empty plaque shows what lies behind it, not a blank card
                             "expect-color Canvas/Plaque #314D79\n"
                             // the room's arrival message plays as ever
                             "expect-active EscapeGame/EscapeCanvas/MessageWindow\n"
                             "wait 2\n"
                             "tap EscapeGame/EscapeCanvas/MessageWindow\n"
                             "expect-scene 1_1_Lighthouse\n";
    EXPECT_EQ(gh::test::RunPlayerScript(script, data.path()), 0);
    // Removed stays removed: the shipped copy is not put back.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "mediapacks/lighthouse.ghpack"));
}

}  // namespace
