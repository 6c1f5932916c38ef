/*
 * Runs the built player as a child process and checks the coverage record it leaves behind. The
 * cases cover a failing script, a killed run and a record path that cannot be written. Each test
 * works in its own temporary folder, where the helper puts the script and the error output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/data/tool/ToolProcess.h"
#include "tests/support/PlayerProcess.h"

namespace fs = std::filesystem;

namespace {

int Player(const fs::path& dir, const std::string& script, const std::string& args) {
    std::ofstream(dir / "run.play") << script;
    // The limit of 60 seconds stops a hung player from blocking the tests; timeout then exits with
    // 124, which matches no expected code.
    std::string cmd = "timeout 60 " + std::string(GH_BUILD_DIR) + "/glassharbor --headless --script " +
                      (dir / "run.play").string() + " --data-dir " + (dir / "data").string() + " " + args +
                      " >/dev/null 2>" + (dir / "err").string();
    int status = std::system(cmd.c_str());
    // A shell reports a child killed by SIGKILL as exit code 137, and a shell replaced by its
    // command dies of the signal itself; adding 128 to 9 gives 137 in both cases.
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace

// What a run reached is most wanted when its script failed, or the run was ended from outside.
TEST(PlayerCoverage, TheRecordIsWrittenWhenTheScriptFailsOrTheRunIsKilled) {
    gh::test::TempFolder temp("gh-player-coverage-");
    const fs::path dir = temp.path();
    fs::create_directories(dir / "data");
    struct Case {
        const char* script;
        int exitCode;
    };
    for (const Case& c : {Case{"wait 1.6\nexpect-scene Nowhere\n", 1}, Case{"wait 1.6\nkill\n", 137}}) {
        SCOPED_TRACE(c.script);
        // Without this, the second case could pass on the record left by the first.
        fs::remove(dir / "run.cov");
        EXPECT_EQ(Player(dir, c.script, "--coverage " + (dir / "run.cov").string()), c.exitCode)
            << tooltest::Slurp(dir / "err");
        std::string record = tooltest::Slurp(dir / "run.cov");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(record.rfind("# glassharbor coverage 1\n# content /", 0), 0u) << record;
        // The splash has handed over to the title by then.
        EXPECT_NE(record.find("\nscene scenes/Splash.json:1\n"), std::string::npos) << record;
        EXPECT_NE(record.find("\nscene scenes/23_Title.json:1\n"), std::string::npos) << record;
    }
}

TEST(PlayerCoverage, ARecordThatCannotBeWrittenFailsTheRun) {
    gh::test::TempFolder temp("gh-player-coverage-");
    const fs::path dir = temp.path();
    fs::create_directories(dir / "data");
    // The parent folders are never made, and the script only waits, so the failure has to come
    // from the record.
    EXPECT_EQ(Player(dir, "wait 0.1\n", "--coverage " + (dir / "no/such/folder/run.cov").string()), 1);
    EXPECT_NE(tooltest::Slurp(dir / "err").find("cannot write the coverage record"), std::string::npos)
        << tooltest::Slurp(dir / "err");
}
