/*
 * Runs the built player as a separate process and judges it by its exit code, its captured output
 * and the files it leaves in the data folder. Player passes options and returns both output
 * streams; RunPlayerScript plays a script against a given data folder. The tests work in temporary
 * folders of their own, so none depends on what another one stored. Where one folder serves
 * several runs, the order matters: a later run meets the data of the earlier ones.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/data/tool/ToolProcess.h"
#include "tests/support/PlayerProcess.h"

namespace fs = std::filesystem;

namespace {

struct PlayerRun {
    // Stays -1 when the shell itself did not exit normally, a value no real exit code can take.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The built player, headless, with the given options (the tests pass only their own paths).
PlayerRun Player(const fs::path& dir, const std::string& args) {
    // The shell splits `args` at spaces, so a path in it must hold none, nor other characters the
    // shell interprets. A player that hangs is ended after 60 seconds and timeout then returns
    // 124, which fails the exit code checks instead of stalling the suite.
    std::string cmd = "timeout 60 " + std::string(GH_BUILD_DIR) + "/glassharbor " + args + " >" +
                      (dir / "out").string() + " 2>" + (dir / "err").string();
    int status = std::system(cmd.c_str());
    // system() returns after the command has ended, so both files are complete when they are read.
    // The next run in the same folder overwrites them; the strings keep this run's text.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, tooltest::Slurp(dir / "out"),
            tooltest::Slurp(dir / "err")};
}

}  // namespace

// Each would otherwise run (or play a whole game without saving) and exit 0.
TEST(PlayerStart, WhatCannotWorkFailsAtOnceNamingTheReason) {
    gh::test::TempFolder temp("gh-player-start-");
    const fs::path dir = temp.path();
    // A folder with a script's name: the path exists, but there is no file to read.
    fs::create_directories(dir / "scripts" / "a.play");
    fs::create_directories(dir / "bare");
    std::ofstream(dir / "file") << "not a folder";
    fs::create_directories(dir / "data");
    // Its write permission is taken away for the cases and given back after the loop.
    fs::create_directories(dir / "readonly");
    ::chmod((dir / "readonly").c_str(), 0555);
    // Added to the script and content cases, so that the option under test is the only one at
    // fault.
    const std::string data = " --data-dir " + (dir / "data").string();

    struct Case {
        std::string args;
        std::string reason;
    };
    // Neighbouring cases differ in one step: "file" exists but is no folder, while "file/below"
    // cannot be created because its parent is a file. Likewise "none" is absent, and "bare" exists
    // but lacks the scene list.
    std::vector<Case> cases = {
        {"--script " + (dir / "scripts/a.play").string() + data,
         (dir / "scripts/a.play").string() + " is a folder; --script takes a play script file"},
        {"--data-dir " + (dir / "file").string(),
         "the data folder " + (dir / "file").string() + " is a file, not a folder"},
        {"--data-dir " + (dir / "file/below").string(),
         "the data folder " + (dir / "file/below").string() + " cannot be made"},
        {"--content " + (dir / "file").string() + data,
         "the content folder " + (dir / "file").string() + " is a file, not a folder"},
        {"--content " + (dir / "none").string() + data,
         "the content folder " + (dir / "none").string() + " does not exist"},
        {"--content " + (dir / "bare").string() + data,
         "the content folder " + (dir / "bare").string() +
             " has no settings/build.json, the list of its scenes"},
    };
    // A folder the player may not write to; root writes through a folder's mode, not through /sys.
    if (::geteuid() != 0)
        cases.push_back({"--data-dir " + (dir / "readonly").string(),
                         "the data folder " + (dir / "readonly").string() + " cannot be written"});
    // Root on a system without /sys runs neither of the two unwritable cases.
    if (fs::is_directory("/sys"))
        cases.push_back({"--data-dir /sys", "the data folder /sys cannot be written"});

    for (const Case& c : cases) {
        // The short limit lets a player that starts in spite of the bad option end by itself, so
        // the exit code check reports it without waiting for the timeout.
        PlayerRun run = Player(dir, "--headless --seconds 0.1 " + c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find("glassharbor: " + c.reason), std::string::npos) << c.args << ": " << run.err;
        EXPECT_EQ(run.err.find("start scene"), std::string::npos) << c.args << " started playing";
    }
    ::chmod((dir / "readonly").c_str(), 0755);
}

TEST(PlayerStart, VersionIsPrinted) {
    gh::test::TempFolder temp("gh-player-version-");
    PlayerRun run = Player(temp.path(), "--version");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Compared whole, so one more line on standard output would fail the test.
    EXPECT_EQ(run.out, std::string("glassharbor ") + GH_VERSION + "\n");
}

// The terminal gets what needs attention; log.txt keeps every line, and --log-level info shows all.
TEST(PlayerStart, TheTerminalShowsWarningsAndErrorsWhileTheLogFileKeepsEveryLine) {
    gh::test::TempFolder temp("gh-player-log-");
    const fs::path dir = temp.path();
    // The two runs get separate data folders, so the log read below can only come from the quiet
    // run.
    PlayerRun quiet = Player(dir, "--headless --seconds 0.5 --data-dir " + (dir / "quiet").string());
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("[info]"), std::string::npos) << quiet.err;
    // Shows that the quiet run did produce info lines; without this, a player that logged nothing
    // would pass the check above.
    EXPECT_NE(tooltest::Slurp(dir / "quiet" / "log.txt").find("[info]"), std::string::npos);

    PlayerRun all =
        Player(dir, "--headless --seconds 0.5 --log-level info --data-dir " + (dir / "all").string());
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_NE(all.err.find("[info]"), std::string::npos) << all.err;
}

// A script's own text is echoed in its failure, cut to a readable length whatever its size.
TEST(PlayerStart, AFailureEchoesAtMostAnExcerptOfTheScript) {
    gh::test::TempFolder temp("gh-player-echo-");
    const fs::path dir = temp.path();
    // Four million characters are far too long for a command-line argument, so the text reaches
    // the player through a script file.
    const std::string huge(4'000'000, 'A');
    struct Case {
        std::string line;
        std::string says;
    };
    // The long text stands in turn as a child's name, a root's name, part of the command word, a
    // number and a searched text, since each place has its own message. The expected parts stop
    // after a few letters, leaving the exact cut open.
    const std::vector<Case> cases = {
        {"tap Canvas/" + huge, "no object at \"Canvas/AAAA"},
        {"tap " + huge + "/Door", "no root object \"AAAA"},
        {"tap" + huge, "unknown command \"tapAAAA"},
        {"wait " + huge, "wait needs a number of seconds"},
        {"expect-log " + huge, "no log line contains \"AAAA"},
    };
    for (const Case& c : cases) {
        // Opening the file drops the previous case, and the unnamed stream closes at the end of
        // this statement, so the whole line is written before the player starts.
        std::ofstream(dir / "long.play") << c.line << "\n";
        PlayerRun run = Player(dir, "--headless --data-dir " + (dir / "data").string() + " --script " +
                                        (dir / "long.play").string());
        EXPECT_EQ(run.exitCode, 1) << c.says;
        EXPECT_NE(run.err.find("long.play:1: "), std::string::npos) << run.err.substr(0, 300);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err.substr(0, 300);
        EXPECT_NE(run.err.find("bytes left out"), std::string::npos) << run.err.substr(0, 300);
        // The limit is a thousandth of the script's length, so echoing the text even once would
        // break it. The excerpts of 300 characters above keep this test's own failure messages
        // short as well.
        EXPECT_LT(run.err.size(), 4000u) << c.says;
    }
}

// A stored text nested 100 000 deep (a damaged or hostile save) is set aside like any unreadable
// one, and neither this start nor the next one stops on it.
TEST(PlayerStart, ADeeplyNestedStoredTextIsSetAsideAndTheGameGoesOn) {
    // The brackets balance, so the text is well-formed JSON of 200 000 characters and only its
    // depth is unusual. The object form adds one level, for keys whose case stores an object.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string inObject = "{\"x\":" + deep + "}";
    // A new player: the splash installs the shipped packs and leads to the opening.
    const std::string start = "wait 1.6\ntap Canvas/Start\nwait 2\nexpect-scene WVRNOP\n";
    // The first line carries options for the player, here the scene to open, so the script reaches
    // the price without passing the splash and the opening.
    const std::string buy =
        "#!glassharbor --scene 13_Buy\nwait 1.5\n"
        "tap Canvas/Screen/ItemContents/jp.glassharbor.diamond.100/Price\nwait 1\n";
    // Ends at ".damaged-" because the rest of the new key is not checked.
    auto keptAside = [](const std::string& key) { return "kept under \"" + key + ".damaged-"; };
    struct Case {
        std::string key, text, script, logged;
    };
    // The pack list is judged by its script, which expects the first shipped pack to be listed
    // again. The other cases look for a log line naming the key.
    const Case cases[] = {
        {"ShippedMediaPacks", deep,
         start + "expect-pref ShippedMediaPacks /0 \"packages/lighthouse.ghpack\"\n", ""},
        {"OrvoIAPGrantLedger", inObject, buy,
         "The purchase grant ledger OrvoIAPGrantLedger could not be read"},
        {"EscapeUserSaveDataStoreKey", inObject, start, keptAside("EscapeUserSaveDataStoreKey")},
        {"OutGameUserSaveDataStoreKey", inObject, start, keptAside("OutGameUserSaveDataStoreKey")},
        {"PlayerSettings", inObject, start, keptAside("PlayerSettings")},
        {"EscapeGameSaveData", inObject, start, keptAside("EscapeGameSaveData")},
    };
    // A fresh folder for each case keeps a single damaged key in the store at a time.
    for (const Case& c : cases) {
        gh::test::TempFolder temp("gh-player-deep-");
        const fs::path data = temp.path() / "data", script = temp.path() / "run.play";
        fs::create_directories(data);
        // The nested text is stored as a string value, its quotes escaped by dump(), so prefs.json
        // itself stays shallow and only the parsing of the value meets the depth.
        std::ofstream(data / "prefs.json") << nlohmann::json{{c.key, c.text}}.dump();
        std::ofstream(script) << c.script;
        EXPECT_EQ(gh::test::RunPlayerScript(script, data), 0) << c.key;
        // Read between the two starts, so the message must come from the first one, which met the
        // damaged text.
        EXPECT_NE(tooltest::Slurp(data / "log.txt").find(c.logged), std::string::npos) << c.key;
        // Same folder, not prepared again: this start works with whatever the first one left.
        EXPECT_EQ(gh::test::RunPlayerScript(script, data), 0) << c.key << ": the next start";
    }
}
