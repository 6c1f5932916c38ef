/*
 * Checks the tool's general command-line behaviour by running it as a separate process: exit
 * codes, help texts, and how it finds content and assets. Most checks rest on the sample game in
 * the source tree, reached through an absolute path so that the test's own working folder doesn't
 * matter. The help test reads the command list out of --help and then asks each listed command for
 * its help, so a new command is covered without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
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
const fs::path kSample = fs::path(GH_SOURCE_DIR) / "content";
}  // namespace

TEST(ToolCommandLine, UsageErrorsExitTwoFailedWorkOneAndVersionZero) {
    ToolFolder folder;
    const std::string sample = " --content " + kSample.string();
    // The cases with 2 are wrong in form, such as --content without its value. Those with 1 are
    // well formed but name an asset or folder that doesn't exist.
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
        EXPECT_FALSE(run.err.empty()) << args;
    }
    ToolRun version = folder.Tool("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("glassharbor-tool ") + GH_VERSION + "\n");
}

// An author copies the examples: every asset a command's help names must be in the sample game.
TEST(ToolCommandLine, HelpExamplesNameAssetsOfTheSampleGame) {
    ToolFolder folder;
    ToolRun list = folder.Tool("--help");
    ASSERT_EQ(list.exitCode, 0);
    // Takes the word after an indent of exactly two spaces, if a space follows it. Lines indented
    // further are skipped, because their third character is a space.
    const std::regex commandLine(R"(^  ([a-z0-9-]+) )");
    // The match stops at a dot, so both assets/KeeperScenario and assets/KeeperScenario.json give
    // KeeperScenario, to which .json is added below.
    const std::regex asset(R"(assets/([A-Za-z0-9_]+))");
    std::set<std::string> named;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch command;
        if (!std::regex_search(line, command, commandLine)) continue;
        ToolRun help = folder.Tool(command[1].str() + " --help");
        EXPECT_EQ(help.exitCode, 0) << command[1];
        for (std::sregex_iterator it(help.out.begin(), help.out.end(), asset), end; it != end; ++it) {
            named.insert((*it)[1].str());
            EXPECT_TRUE(fs::is_regular_file(kSample / "assets" / ((*it)[1].str() + ".json")))
                << command[1] << " --help names " << (*it)[0] << ", which the sample game lacks";
        }
    }
    // If the help layout changed so that neither pattern matched, the loops would check nothing;
    // this makes that a failure.
    EXPECT_FALSE(named.empty()) << "no help names an asset";
}

// As the player does, the tool plays the sample game from any working folder, and an asset may
// be named by its file's path.
TEST(ToolCommandLine, FindsTheSampleContentFromAnyWorkingFolderAndTakesAssetFilePaths) {
    ToolFolder folder;  // a working folder whose content/ is no game
    const std::string file = (kSample / "assets/KeeperScenario.json").string();
    // No --content is given, so the tool has to find the sample game by itself. This output is the
    // reference for the runs below.
    ToolRun byName = folder.ToolIn(folder.dir(), "scenario assets/KeeperScenario");
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_NE(byName.out.find("TEXT"), std::string::npos) << byName.out;

    // A path relative to the source root, an absolute path, and a bare file name from inside the
    // assets folder must all give the same output as the asset name.
    for (const auto& [workingFolder, asset] : std::vector<std::pair<fs::path, std::string>>{
             {fs::path(GH_SOURCE_DIR), "content/assets/KeeperScenario.json"},
             {folder.dir(), file},
             {kSample / "assets", "KeeperScenario.json"}}) {
        ToolRun run = folder.ToolIn(workingFolder, "scenario " + asset);
        EXPECT_EQ(run.exitCode, 0) << workingFolder << ": " << asset << ": " << run.err;
        EXPECT_EQ(run.out, byName.out) << workingFolder << ": " << asset;
    }
}
