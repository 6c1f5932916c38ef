/*
 * Runs the tool with whole command lines and judges it from outside, by exit code, output and
 * error text. Each test makes its own ToolFolder, so files written by one are not relied on by
 * another. The first three tests read the repository's sample game, while the last two write small
 * files of their own and read back what the tool made of them. Code 2 stands for a command line
 * that is wrong in form, code 1 for a well-formed one whose work fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/data/tool/ToolProcess.h"

namespace fs = std::filesystem;
using tooltest::ToolFolder;
using tooltest::ToolRun;

namespace {
// GH_SOURCE_DIR and GH_VERSION are macros the build has to define as string literals.
const fs::path kSample = fs::path(GH_SOURCE_DIR) / "content";
}  // namespace

TEST(ToolCommandLine, UsageErrorsExitTwoFailedWorkOneAndVersionZero) {
    ToolFolder folder;
    const std::string sample = " --content " + kSample.string();
    // The first five lines are wrong in form: no command, an unknown one, a missing argument, an
    // unknown option, an option without its value. The last two are well formed and fail later, on
    // an asset or a content folder that does not exist, hence 1.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 2},
        {"no-such-command", 2},
        {"scenario", 2},
        {"scenario assets/KeeperScenario --bogus" + sample, 2},
        {"scenario assets/KeeperScenario --content", 2},
        {"scenario assets/NoSuchScenario" + sample, 1},
        {"scenario assets/KeeperScenario --content " + (folder.dir() / "nowhere").string(), 1},
    };
    for (const auto& [args, code] : cases) {
        ToolRun run = folder.Tool(args);
        EXPECT_EQ(run.exitCode, code) << args << ": " << run.err;
        // A failure has to explain itself on the error stream, not just through its code.
        EXPECT_FALSE(run.err.empty()) << args;
    }
    ToolRun version = folder.Tool("--version");
    EXPECT_EQ(version.exitCode, 0);
    // The std::string is needed because two literals cannot be joined with +. The comparison is
    // exact, so extra output or a missing line end fails.
    EXPECT_EQ(version.out, std::string("glassharbor-tool ") + GH_VERSION + "\n");
}

// An author copies the examples: every asset a command's help names must be in the sample game.
TEST(ToolCommandLine, HelpExamplesNameAssetsOfTheSampleGame) {
    ToolFolder folder;
    ToolRun list = folder.Tool("--help");
    ASSERT_EQ(list.exitCode, 0);
    // Takes the command name from a line indented by exactly two spaces: "  scenario ..." gives
    // "scenario". A deeper indent does not match, because the third character must belong to the
    // name.
    const std::regex commandLine(R"(^  ([a-z0-9-]+) )");
    // The capture ends at the first character outside the set, so "assets/KeeperScenario.json"
    // gives "KeeperScenario" and the extension can be added back for the file check.
    const std::regex asset(R"(assets/([A-Za-z0-9_]+))");
    std::set<std::string> named;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch command;
        if (!std::regex_search(line, command, commandLine)) continue;
        if (command[1] == "new") continue;  // its examples name an asset that does not exist yet
        ToolRun help = folder.Tool(command[1].str() + " --help");
        EXPECT_EQ(help.exitCode, 0) << command[1];
        // The iterator refers to help.out without copying it, so help must outlive this loop. The
        // default-built `end` marks the end of the matches.
        for (std::sregex_iterator it(help.out.begin(), help.out.end(), asset), end; it != end; ++it) {
            named.insert((*it)[1].str());
            EXPECT_TRUE(fs::is_regular_file(kSample / "assets" / ((*it)[1].str() + ".json")))
                << command[1] << " --help names " << (*it)[0] << ", which the sample game lacks";
        }
    }
    // Without this the test would pass on empty help, or after a change of layout that the two
    // patterns no longer match.
    EXPECT_FALSE(named.empty()) << "no help names an asset";
}

// As the player does, the tool plays the sample game from any working folder, and an asset may
// be named by its file's path.
TEST(ToolCommandLine, FindsTheSampleContentFromAnyWorkingFolderAndTakesAssetFilePaths) {
    ToolFolder folder;  // a working folder whose content/ is no game
    const std::string file = (kSample / "assets/KeeperScenario.json").string();
    ToolRun byName = folder.ToolIn(folder.dir(), "scenario assets/KeeperScenario");
    // The runs below are compared with this output, so the test stops here when there is none.
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_NE(byName.out.find("TEXT"), std::string::npos) << byName.out;

    // Three ways to name the same asset: relative to the source root, absolute from an unrelated
    // folder, and as a bare file name from inside assets. None passes --content.
    for (const auto& [workingFolder, asset] : std::vector<std::pair<fs::path, std::string>>{
             {fs::path(GH_SOURCE_DIR), "content/assets/KeeperScenario.json"},
             {folder.dir(), file},
             {kSample / "assets", "KeeperScenario.json"}}) {
        ToolRun run = folder.ToolIn(workingFolder, "scenario " + asset);
        EXPECT_EQ(run.exitCode, 0) << workingFolder << ": " << asset << ": " << run.err;
        EXPECT_EQ(run.out, byName.out) << workingFolder << ": " << asset;
    }
}

// Content files may hold comments; `json` gives what a strict JSON reader takes, and the place of
// a fault as the player names it.
TEST(ToolCommandLine, JsonPrintsContentFilesWithoutTheirComments) {
    ToolFolder folder;
    // The line comment and the block comment have to go, but the slashes inside the "name" value
    // have to stay. "z" stands before "a" so that sorted keys would show in the output.
    const std::string good = folder.Write("a.json",
                                          "// a scene\n{\"objects\": [ /* none yet */ ],\n"
                                          " \"name\": \"x // not a comment\", \"z\": 1, \"a\": 2}\n");
    ToolRun run = folder.Tool("json " + good + " --compact");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "{\"objects\":[],\"name\":\"x // not a comment\",\"z\":1,\"a\":2}\n");
    // Without --compact the layout is left open; the output only has to parse under nlohmann's
    // default rules, which refuse comments.
    EXPECT_TRUE(nlohmann::json::accept(folder.Tool("json " + good).out));

    // The trailing comma is a fault in the content, so the code is 1. Leaving the file out, as in
    // the last check, is a usage error with 2.
    const std::string bad = folder.Write("b.json", "{\"objects\": [1,]}");
    ToolRun broken = folder.Tool("json " + bad);
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("b.json"), std::string::npos) << broken.err;
    EXPECT_EQ(folder.Tool("json").exitCode, 2);
}

TEST(ToolCommandLine, NewWritesAnEmptyAssetThatImportFills) {
    ToolFolder folder;
    folder.Write("content/settings/build.json", "{\"scenes\": []}");
    const std::string content = " --content " + folder.content().string();
    ToolRun made = folder.Tool("new HintDataStore Hints" + content);
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string text = folder.Read("content/assets/Hints.json");
    EXPECT_NE(text.find("\"type\": \"HintDataStore\""), std::string::npos) << text;
    // The command line named only the type and the asset, so this field has to come from the type
    // itself.
    EXPECT_NE(text.find("\"loadingGoogleSpreadSheetUrl\""), std::string::npos) << text;

    folder.Write("content/sheets/Hints.csv", "id,章,エピソード,番号,url\r\n1,1,1,1,hints/1-1/1.html\r\n");
    ToolRun imported = folder.Tool("import assets/Hints --csv " +
                                   (folder.content() / "sheets/Hints.csv").string() + content);
    EXPECT_EQ(imported.exitCode, 0) << imported.err << imported.out;
    EXPECT_NE(folder.Read("content/assets/Hints.json").find("hints/1-1/1.html"), std::string::npos);

    struct Case {
        std::string args;
        int code;
        std::string says;
    };
    // The order of the steps matters: "Hints" exists already because the first command of this
    // test made it.
    for (const Case& c : std::vector<Case>{
             {"new NoSuchType X", 1, "AdvDatastore"},  // lists the types there are
             {"new HintDataStore Hints", 1, "exists already"},
             {"new HintDataStore ../out", 1, "no asset name"},
             {"new HintDataStore", 2, "usage"},
         }) {
        ToolRun run = folder.Tool(c.args + content);
        EXPECT_EQ(run.exitCode, c.code) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    }
}
