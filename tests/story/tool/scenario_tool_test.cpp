/*
 * Runs the tool's scenario command against small JSON assets and checks its exit code, its listing
 * and its error text. Each test makes its own folder, writes the assets under content/assets and
 * passes that content folder on the command line. A jump to a label that no row defines, or an
 * asset that is not a scenario, gives exit code 1, while warnings about loops and filter words
 * leave it at 0.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/data/tool/ToolProcess.h"

namespace {

// Rows count from 1. Choice 1 of row 2 finds its label in row 3, choice 2 has an empty text and so
// stays hidden, and choice 3 and row 5 name labels that do not exist. The cell TEX is no known
// command and reads as NONE. In the raw string the JSON holds an escaped backslash before the n,
// so the parsed text has a backslash and an n, not a line break.
const char* kScenario = R"({"type": "AdvDatastore", "fields": {"advScenarioData": [
    {"コマンド": "TEXT", "値1": "灯台守", "キャラクター": "トウマ", "表情": "真顔", "文章": "誰だ@\\nこんな夜に"},
    {"コマンド": "SELECT", "値1": "どうする?", "値2": "3-5sec",
     "選択肢1": "名乗る", "選択肢1飛び先": "name", "選択肢2": "", "選択肢2飛び先": "ghost",
     "選択肢3": "逃げる", "選択肢3飛び先": "run"},
    {"コマンド": "DESTINATION", "値1": "name"},
    {"コマンド": "TEX"},
    {"コマンド": "JUMP", "値1": "end"}]}})";

TEST(ScenarioTool, ListsRowsWithTheirLabelsAndNamesEveryDanglingJump) {
    tooltest::ToolFolder f;
    f.Write("content/assets/Pier.json", kScenario);
    auto run = f.Tool("scenario assets/Pier --content " + f.content().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("1: TEXT  トウマ/真顔  値1=\"灯台守\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("3: DESTINATION  NONE/NONE  値1=\"name\"  defines \"name\""), std::string::npos);
    EXPECT_NE(run.out.find("4: NONE (cell \"TEX\")"), std::string::npos);
    EXPECT_NE(run.out.find("uses \"name\", \"run\""), std::string::npos);
    // One line naming both rows; the hidden choice 2 does not count.
    EXPECT_EQ(run.err,
              "glassharbor-tool scenario: row 2 (SELECT choice 3) jumps to \"run\", which no DESTINATION row "
              "carries; row 5 (JUMP) jumps to \"end\", which no DESTINATION row carries\n");
}

TEST(ScenarioTool, JsonGivesTheDocumentedObjectPerRow) {
    tooltest::ToolFolder f;
    f.Write("content/assets/Pier.json", kScenario);
    auto run = f.Tool("scenario assets/Pier.json --json --content " + f.content().string());
    auto rows = nlohmann::ordered_json::parse(run.out);
    // Stops the test here on a wrong count, since the checks below index into the rows.
    ASSERT_EQ(rows.size(), 5u);
    // The ordered JSON type keeps keys as the tool wrote them, so comparing the dump also pins
    // their order.
    EXPECT_EQ(
        rows[0].dump(),
        R"({"row":1,"Command":"TEXT","Character":"トウマ","FaceExpression":"真顔","PrimaryValue":"灯台守",)"
        R"("SecondaryValue":"","ETCValueOne":"","ETCValueTwo":"","WindowCharacterName":"トウマ",)"
        R"("WindowText":"誰だ@\\nこんな夜に"})");
    // The one cell 3-5sec of the SELECT row is split into its two numbers, given as strings
    // without the unit.
    EXPECT_EQ(rows[1]["ETCValueOne"], "3");
    EXPECT_EQ(rows[1]["ETCValueTwo"], "5");
    // The JSON form reports the same two dangling jumps through its exit code.
    EXPECT_EQ(run.exitCode, 1);
}

TEST(ScenarioTool, ASoundScenarioExitsZeroAndOtherAssetsAreRefused) {
    tooltest::ToolFolder f;
    // The label stands after the jump, so labels have to be gathered from all rows before a jump
    // is judged.
    f.Write("content/assets/Ok.json", R"({"type": "AdvDatastore", "fields": {"advScenarioData": [
        {"コマンド": "JUMP", "値1": "a"}, {"コマンド": "DESTINATION", "値1": "a"}]}})");
    f.Write("content/assets/Audio.json", R"({"type": "ADVAudioDataStore", "fields": {}})");
    EXPECT_EQ(f.Tool("scenario assets/Ok --content " + f.content().string()).exitCode, 0);
    auto wrong = f.Tool("scenario assets/Audio --content " + f.content().string());
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err.find("is not a scenario"), std::string::npos);
    EXPECT_EQ(f.Tool("scenario assets/Missing --content " + f.content().string()).exitCode, 1);
}

}  // namespace

TEST(ScenarioTool, WarnsOfJumpLoopsThatNeverWaitAndOfUnknownFilterWords) {
    tooltest::ToolFolder f;
    // Rows 3 and 5 loop through two labels; row 8 loops over a WAIT of 0, which waits for
    // nothing; row 11 only runs into the first loop.
    f.Write("content/assets/Loops.json", R"({"type": "AdvDatastore", "fields": {"advScenarioData": [
        {"コマンド": "SHOW_FILTER", "値1": "sepia"},
        {"コマンド": "DESTINATION", "値1": "a"}, {"コマンド": "JUMP", "値1": "b"},
        {"コマンド": "DESTINATION", "値1": "b"}, {"コマンド": "JUMP", "値1": "a"},
        {"コマンド": "DESTINATION", "値1": "c"}, {"コマンド": "WAIT", "値1": "0"}, {"コマンド": "JUMP", "値1": "c"},
        {"コマンド": "SHOW_FILTER", "値1": "SEPIA"}, {"コマンド": "SHOW_FILTER", "値1": " 0 "},
        {"コマンド": "JUMP", "値1": "a"}]}})");
    // Row 9 (SEPIA) and row 10 (a 0 with blanks around it) bring no warning; only the lower-case
    // word in row 1 does, so words are matched by case and numbers are accepted.
    auto run = f.Tool("scenario assets/Loops --content " + f.content().string());
    EXPECT_EQ(run.exitCode, 0) << "warnings do not fail the check";
    const std::string tail =
        " with no row on the way that waits for a tap or for time: the scene repeats them a round a frame "
        "and only a skip ends it\n";
    // The loop warnings come before the filter warning although the filter is in row 1. A loop is
    // reported once with all its jumps, so rows 3 and 5 share a line.
    EXPECT_EQ(run.err,
              "glassharbor-tool scenario: warning: rows 3, 5 (JUMP to \"b\", \"a\") loop" + tail +
                  "glassharbor-tool scenario: warning: row 8 (JUMP to \"c\") loop" + tail +
                  "glassharbor-tool scenario: warning: row 1 (SHOW_FILTER) names no filter: \"sepia\" "
                  "reads as NONE and shows nothing (filters: NONE, SEPIA)\n");

    // The first loop passes a wait of 0.5, which is above zero, and the second a TEXT row, which
    // waits for a tap. Either is enough to silence the warning.
    f.Write("content/assets/Waits.json", R"({"type": "AdvDatastore", "fields": {"advScenarioData": [
        {"コマンド": "DESTINATION", "値1": "a"}, {"コマンド": "WAIT", "値1": "0.5"}, {"コマンド": "JUMP", "値1": "a"},
        {"コマンド": "DESTINATION", "値1": "t"}, {"コマンド": "TEXT", "文章": "まだ?"}, {"コマンド": "JUMP", "値1": "t"}]}})");
    auto waits = f.Tool("scenario assets/Waits --content " + f.content().string());
    EXPECT_EQ(waits.exitCode, 0);
    EXPECT_EQ(waits.err, "") << "loops that wait are loops the player can leave";
}
