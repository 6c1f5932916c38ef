#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/PlayerProcess.h"

// The fixture room played by the real player, then the player started again on the same data
// folder: the second run finds the room as the first one left it.
TEST(PlayerRestart, TheSolvedRoomComesBackAfterARestart) {
    std::filesystem::path source = GH_SOURCE_DIR;
    gh::test::TempFolder data("gh-restart-");
    ASSERT_EQ(gh::test::RunPlayerScript(source / "tests/e2e/escape_room.play", data.path()), 0);
    EXPECT_EQ(gh::test::RunPlayerScript(source / "tests/fixtures/room/after_restart.play", data.path()), 0);
}

// However the stored file is damaged, the player starts, plays the room and keeps the old text.
TEST(PlayerRestart, ADamagedSaveNeitherStopsThePlayerNorIsLost) {
    std::filesystem::path source = GH_SOURCE_DIR;
    const char* files[] = {
        "1e999", R"({"a":1e999})",
        R"({"EscapeGameSaveData":"{\"countEvents\":[{\"countEventType\":\"n\",\"count\":4294967301}]}"})"};
    for (const char* text : files) {
        SCOPED_TRACE(text);
        gh::test::TempFolder data("gh-damaged-");
        {
            std::ofstream out(data.path() / "prefs.json", std::ios::binary);
            out << text;
        }
        EXPECT_EQ(gh::test::RunPlayerScript(source / "tests/e2e/escape_room.play", data.path()), 0);
        std::string kept;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (entry.path().filename().string().starts_with("prefs.json.damaged-") ||
                content.find("EscapeGameSaveData.damaged-") != std::string::npos)
                kept += content;
        }
        EXPECT_TRUE(kept == text || kept.find("4294967301") != std::string::npos) << kept;
    }
}
