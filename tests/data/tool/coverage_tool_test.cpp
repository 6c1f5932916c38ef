/*
 * Runs the tool's coverage command over a small game and hand-written records, then checks its
 * exit code and its report text. The fixture writes the game and the two records a.cov and b.cov
 * before each test, and a test may overwrite them or add an allow-list before it starts the tool.
 * Things are identified by file and line, so the line breaks in the fixture's strings fix the
 * numbers used by the records, the allow-lists and the expected reports. Moving a line of the game
 * means recounting those numbers too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/data/tool/ToolProcess.h"

namespace fs = std::filesystem;
using tooltest::ToolFolder;
using tooltest::ToolRun;

namespace {

// A small game with a known number of things: a scene (its load, two events, a dialog), a
// scenario (three rows, two options of its choice row) and a macro (three cuts, two choices).
class CoverageTool : public ::testing::Test {
  protected:
    void SetUp() override {
        f.Write("content/settings/build.json", "{\"scenes\": [\"Room\"]}\n");
        f.Write("content/scenes/Room.json",
                "{\"objects\": [\n"
                "  {\"name\": \"Canvas\", \"components\": [{\"type\": \"Canvas\"}], \"children\": [\n"
                "    {\"name\": \"Door\", \"components\": [\n"
                "      {\"type\": \"GameEvent\", \"EventType\": \"フラグイベント\"},\n"
                "      {\"type\": \"GameEvent\", \"EventType\": \"SEイベント\"}]},\n"
                "    {\"name\": \"Box\", \"components\": [{\"type\": \"Dialog\"}]}]}\n"
                "]}\n");
        f.Write("content/assets/Talk.json",
                "{\"type\": \"AdvDatastore\", \"fields\": {\"advScenarioData\": [\n"
                "  {\"コマンド\": \"TEXT\", \"文章\": \"こんばんは\"},\n"
                "  {\"コマンド\": \"SELECT\", \"値1\": \"どうする\", \"選択肢1\": \"行く\", "
                "\"選択肢1飛び先\": \"go\",\n"
                "   \"選択肢2\": \"待つ\", \"選択肢2飛び先\": \"wait\"},\n"
                "  {\"コマンド\": \"DESTINATION\", \"値1\": \"go\"}\n"
                "]}}\n");
        f.Write("content/macros/talk.txt",
                "; a note\n\n【ミナト】\nどこへ？\n\n[select value=どうする]\n[seladd text=灯台 target=a]\n"
                "[seladd text=港 target=b]\n\n[seltag target=a]\n【ミナト】\n灯台だ。\n\n");
        std::error_code ec;
        // The record header must name the same folder that the tool is given with --content,
        // because records of another folder are passed over.
        content = fs::weakly_canonical(f.content(), ec).generic_string();
        f.Write("a.cov", "# glassharbor coverage 1\n# content " + content +
                             "\n"
                             "choice assets/Talk.json:3\ncut macros/talk.txt:3\ncut macros/talk.txt:6\n"
                             "event scenes/Room.json:4\nrow assets/Talk.json:2\nrow assets/Talk.json:3\n"
                             "scene scenes/Room.json:1\n");
        f.Write("b.cov", "# glassharbor coverage 1\n# content " + content +
                             "\n"
                             "choice macros/talk.txt:7\ncut macros/talk.txt:10\nevent scenes/Room.json:4\n"
                             "row assets/Talk.json:5\n");
    }

    // The extra text is pasted directly behind the content path, so it has to start with a space,
    // as in " --check".
    ToolRun Coverage(const std::string& extra) {
        return f.Tool("coverage " + (f.dir() / "a.cov").string() + " " + (f.dir() / "b.cov").string() +
                      " --content " + f.content().string() + extra);
    }

    static bool Has(const ToolRun& run, const std::string& line) {
        // The added line breaks make this a whole-line match that also works for the first line of
        // the output; the last line matches only if the tool ends it with a line break.
        return ("\n" + run.out).find("\n" + line + "\n") != std::string::npos;
    }

    ToolFolder f;
    std::string content;
};

TEST_F(CoverageTool, MergesRunsAndTellsEachFilesShareAndWhatWasNeverReached) {
    // Without --check the exit code is 0 although four things were never reached.
    ToolRun run = Coverage("");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {
             "assets/Talk.json: 4/5 reached (80.0%)",
             "assets/Talk.json:4: never reached: choice 2 \"待つ\" of row 2",
             "macros/talk.txt: 4/5 reached (80.0%)",
             "macros/talk.txt:8: never reached: choice \"港\" of cut 2",
             "scenes/Room.json: 2/4 reached (50.0%)",
             "scenes/Room.json:5: never reached: GameEvent SEイベント on Canvas/Door",
             "scenes/Room.json:6: never reached: Dialog on Canvas/Box",
             "total: 10/14 reached (71.4%), 4 never reached, 0 allow-listed",
         })
        EXPECT_TRUE(Has(run, line)) << "wanted: " << line << "\ngot:\n" << run.out;
    // What one run reached and the other did not is reached.
    EXPECT_EQ(run.out.find("Talk.json:5: never"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("talk.txt:10: never"), std::string::npos) << run.out;
}

TEST_F(CoverageTool, AllowListedThingsAreNeitherReportedNorMissing) {
    // The second entry matches by wildcard in both path and line, and a tab parts it from its
    // reason. Together the entries cover Room.json:6 and talk.txt:8, which leaves Talk.json:4 and
    // Room.json:5 missing.
    f.Write("allow.txt",
            "# reasons are required\n"
            "scenes/Room.json:6 opened only from the debug panel\n"
            "macros/*.txt:*\tthe macro is tried by hand\n"
            "assets/Gone.json:1 a scenario since removed\n");
    ToolRun run = Coverage(" --allow " + (f.dir() / "allow.txt").string() + " --check");
    EXPECT_EQ(run.exitCode, 1) << "two things are still missing\n" << run.out;
    // Allow-listed things leave the "never reached" count but do not become reached, so the share
    // stays 10/14.
    EXPECT_TRUE(Has(run, "total: 10/14 reached (71.4%), 2 never reached, 2 allow-listed")) << run.out;
    EXPECT_EQ(run.out.find("Room.json:6: never"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("talk.txt:8: never"), std::string::npos) << run.out;
    EXPECT_TRUE(Has(run, "scenes/Room.json:5: never reached: GameEvent SEイベント on Canvas/Door"))
        << run.out;
    // The 4 is the line of the stale entry in allow.txt, counted with the comment line on top.
    EXPECT_NE(run.out.find(":4: warning: the allow-list entry \"assets/Gone.json:1\" matches nothing"),
              std::string::npos)
        << run.out;

    f.Write("all.txt", "* every thing, for this test\n");
    run = Coverage(" --allow " + (f.dir() / "all.txt").string() + " --check");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run, "total: 10/14 reached (71.4%), 0 never reached, 4 allow-listed")) << run.out;
}

TEST_F(CoverageTool, RefusesAnAllowEntryWithoutReasonAndRecordsThatAreNone) {
    // The second entry names a place but gives no reason, and that ends the run with exit code 1
    // even without --check.
    f.Write("allow.txt", "scenes/Room.json:6 a reason\nscenes/Room.json:5\n");
    ToolRun run = Coverage(" --allow " + (f.dir() / "allow.txt").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("allow.txt:2: an allow-list entry needs a reason"), std::string::npos) << run.err;

    // This record lacks the header lines, and it fails the whole run although a.cov is still
    // valid.
    f.Write("b.cov", "scene scenes/Room.json:1\n");
    run = Coverage("");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("b.cov is no coverage record"), std::string::npos) << run.err;
}

TEST_F(CoverageTool, ReadsAFolderOfRecordsAndPassesOverOtherContent) {
    fs::create_directories(f.dir() / "runs");
    fs::copy_file(f.dir() / "a.cov", f.dir() / "runs/a.cov");
    fs::copy_file(f.dir() / "b.cov", f.dir() / "runs/b.cov");
    // A fixture's run: its "scenes/Room.json" is another file than this game's.
    f.Write("runs/fixture.cov",
            "# glassharbor coverage 1\n# content /elsewhere/content\nevent scenes/Room.json:5\n");
    ToolRun run = f.Tool("coverage " + (f.dir() / "runs").string() + " --content " + f.content().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(run, "(1 record of other content folders passed over)")) << run.out;
    // Had the fixture's record been merged, Room.json:5 would be reached and the total would read
    // 11/14.
    EXPECT_TRUE(Has(run, "total: 10/14 reached (71.4%), 4 never reached, 0 allow-listed")) << run.out;

    fs::create_directories(f.dir() / "empty");
    run = f.Tool("coverage " + (f.dir() / "empty").string() + " --content " + f.content().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("holds no coverage records"), std::string::npos) << run.err;
}

}  // namespace
