#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/PlayerProcess.h"

namespace {

// The lighthouse's package removed from the data folder after the first start: the next start
// copies it again and the room is drawn from it. Where it cannot be put back (a folder stands in
// its place), the start logs what is missing, draws the room without those pictures, and the game
// goes on.
TEST(SamplePackages, ARemovedPackageComesBackAndOneThatCannotIsLoggedAndTheRoomStillPlays) {
    gh::test::TempFolder data("gh-packages-");
    std::filesystem::path source = GH_SOURCE_DIR;
    const auto package = data.path() / "mediapacks/lighthouse.ghpack";
    ASSERT_EQ(gh::test::RunPlayerScript(source / "tests/e2e/package_room.play", data.path()), 0);
    ASSERT_TRUE(std::filesystem::remove(package));

    std::filesystem::path restored = data.path() / "restored.play";
    std::ofstream(restored) << "#!glassharbor --scene 1_1_Lighthouse\n"
                               "wait 1\n"
                               "expect-scene 1_1_Lighthouse\n"
                               "expect-color Canvas/Plaque #D59B53\n";
    EXPECT_EQ(gh::test::RunPlayerScript(restored, data.path()), 0);
    EXPECT_EQ(std::filesystem::file_size(package),
              std::filesystem::file_size(source / "content/packages/lighthouse.ghpack"));

    ASSERT_TRUE(std::filesystem::remove(package));
    std::filesystem::create_directory(package);
    std::filesystem::path removed = data.path() / "removed.play";
    std::ofstream(removed) << "#!glassharbor --scene 1_1_Lighthouse\n"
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
    EXPECT_EQ(gh::test::RunPlayerScript(removed, data.path()), 0);
}

}  // namespace
