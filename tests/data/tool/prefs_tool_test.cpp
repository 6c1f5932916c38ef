/*
 * Runs the tool's prefs command against a data folder of its own and checks the result from three
 * sides: the tool's output, the stored JSON file and the player. The fixture's Prefs adds the same
 * --data-dir to each call, so one call sees what an earlier one saved. StoredFile reads the file
 * in the test process through the engine's own store code, which keeps the tool's answers from
 * being checked only against themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "tests/data/tool/ToolProcess.h"
#include "tests/support/PlayerProcess.h"

namespace {

namespace fs = std::filesystem;

class PrefsTool : public ::testing::Test {
  protected:
    std::string DataDir() const { return (folder.dir() / "data").string(); }
    tooltest::ToolRun Prefs(const std::string& args) const {
        return folder.Tool("prefs " + args + " --data-dir " + DataDir());
    }
    // The file holding the newest save, as the store picks it.
    std::string StoredFile() const {
        // The folder is set before the reload, so that the store is read from this test's data and
        // not from wherever the process pointed before.
        gh::Folders::SetDataDir(DataDir());
        gh::Prefs::Reload();
        return gh::Folders::ReadFile(gh::Prefs::FilePath());
    }

    tooltest::ToolFolder folder;
};

// A text with what a store must keep exactly: quotes, backslashes, a line break, Japanese.
const std::string kAwkward = "{\"name\":\"港 \\\"灯\\\"\",\n\"path\":\"C:\\\\temp\"}";

TEST_F(PrefsTool, SetThenGetGivesTheBytesBackAndTheFileHoldsThem) {
    // Passing the value in a file keeps its quotes and line break off the command line.
    std::string file = folder.Write("value.txt", kAwkward);
    ASSERT_EQ(Prefs("set Record --file " + file).exitCode, 0);
    auto got = Prefs("get Record");
    EXPECT_EQ(got.exitCode, 0) << got.err;
    EXPECT_EQ(got.out, kAwkward);
    // The value is stored as one JSON string, not as a nested object, even though its text looks
    // like JSON.
    EXPECT_EQ(nlohmann::json::parse(StoredFile())["Record"], kAwkward);

    ASSERT_EQ(Prefs("set Other plain").exitCode, 0);
    auto list = Prefs("list");
    // Each line is a key, a tab and the length in bytes: "plain" gives 5, and a Japanese character
    // counts as several. Other comes first although it was set last.
    EXPECT_EQ(list.out, "Other\t5\nRecord\t" + std::to_string(kAwkward.size()) + "\n");
    ASSERT_EQ(Prefs("delete Other").exitCode, 0);
    EXPECT_FALSE(nlohmann::json::parse(StoredFile()).contains("Other"));
}

TEST_F(PrefsTool, ThePlayerReadsWhatTheToolSetAndTheToolReadsWhatThePlayerSaved) {
    // countEvents starts empty, so the count of 1 expected after the tap can only come from the
    // player.
    std::string record = R"({"items":[{"itemName":"鍵"}],"eventFlags":[],"countEvents":[],)"
                         R"("userOrderEvents":[],"transitionScenes":[]})";
    std::string file = folder.Write("record.json", record);
    ASSERT_EQ(Prefs("set EscapeGameSaveData --file " + file).exitCode, 0);
    std::string script = folder.Write("check.play",
                                      "#!glassharbor --content tests/fixtures/room\n"
                                      "wait 0.5\n"
                                      "expect-scene Room\n"
                                      "expect-pref EscapeGameSaveData /items/0/itemName 鍵\n"
                                      "tap Canvas/Clock\n"
                                      "wait 0.2\n"
                                      "expect-pref EscapeGameSaveData /countEvents/0/count 1\n");
    ASSERT_EQ(gh::test::RunPlayerScript(script, DataDir()), 0);

    auto got = Prefs("get EscapeGameSaveData");
    ASSERT_EQ(got.exitCode, 0) << got.err;
    EXPECT_EQ(got.out, nlohmann::json::parse(StoredFile())["EscapeGameSaveData"].get<std::string>());
    // The value is JSON text inside a JSON file, so reading a field takes a second parse.
    EXPECT_EQ(nlohmann::json::parse(got.out)["countEvents"][0]["count"], 1);
}

TEST_F(PrefsTool, ADamagedStoreIsKeptAsideAndRefused) {
    // The bare word and the missing closing brace make the whole file unparsable, although the
    // wanted key comes before them.
    const std::string damaged = "{\"EscapeGameSaveData\": \"{}\", trailing";
    folder.Write("data/prefs.json", damaged);
    auto got = Prefs("get EscapeGameSaveData");
    EXPECT_EQ(got.exitCode, 1);
    EXPECT_NE(got.err.find("damaged"), std::string::npos) << got.err;
    // The first line break must be the last byte, which allows exactly one line of error text.
    EXPECT_EQ(got.err.find('\n'), got.err.size() - 1) << "one line: " << got.err;

    std::string kept;
    // The name is matched by its beginning, so a suffix after it is allowed. If nothing was set
    // aside, kept stays empty and the comparison fails.
    for (const auto& entry : fs::directory_iterator(folder.dir() / "data"))
        if (entry.path().filename().string().starts_with("prefs.json.damaged"))
            kept = tooltest::Slurp(entry.path());
    EXPECT_EQ(kept, damaged);
    // The store is fresh now, as the player would find it.
    EXPECT_EQ(Prefs("list").exitCode, 0);
}

TEST_F(PrefsTool, FailuresAndUsageErrorsHaveTheirExitCodes) {
    struct Case {
        const char* args;
        int exitCode;
    } cases[] = {
        {"get Missing", 1},
        {"delete Missing", 1},
        {"", 2},
        {"frobnicate", 2},
        {"get", 2},
        {"get A B", 2},
        {"set OnlyKey", 2},
        {"list extra", 2},
        {"get A --bogus", 2},
        {"set A --file /nonexistent/file", 1},
    };
    for (const auto& c : cases) {
        auto run = Prefs(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << "prefs " << c.args << ": " << run.err;
        EXPECT_FALSE(run.err.empty()) << "prefs " << c.args;
    }
}

}  // namespace
