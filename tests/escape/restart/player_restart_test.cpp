#include <gtest/gtest.h>

#include "tests/support/PlayerProcess.h"

// The fixture room played by the real player, then the player started again on the same data
// folder: the second run finds the room as the first one left it.
TEST(PlayerRestart, TheSolvedRoomComesBackAfterARestart) {
    std::filesystem::path source = GH_SOURCE_DIR;
    gh::test::TempFolder data("gh-restart-");
    ASSERT_EQ(gh::test::RunPlayerScript(source / "tests/e2e/escape_room.play", data.path()), 0);
    EXPECT_EQ(gh::test::RunPlayerScript(source / "tests/fixtures/room/after_restart.play", data.path()), 0);
}
