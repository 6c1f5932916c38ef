#include <gtest/gtest.h>

#include "tests/support/PlayerProcess.h"

// The sample stage solved by the real player, then the player started again on the same data
// folder: the second run finds the rooms as the first one left them.
TEST(SampleStage, ARestartKeepsTheSolvedRooms) {
    std::filesystem::path source = GH_SOURCE_DIR;
    gh::test::TempFolder data("gh-stage-restart-");
    ASSERT_EQ(gh::test::RunPlayerScript(source / "tests/e2e/stage1_solve.play", data.path()), 0);
    EXPECT_EQ(gh::test::RunPlayerScript(source / "tests/content/after_restart.play", data.path()), 0);
}
