/*
 * Checks the play-script parser against a table of single lines, and the help against the command
 * table. A case either parses into one command or throws a ScriptError whose line number and
 * message must match exactly. No command is carried out here, so the paths and keys need not
 * exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PlayCommands.h"
#include "app/PlayScript.h"

using gh::app::PlayScript;
using gh::app::ScriptError;

// Every argument of a line is checked before anything runs, whichever place it has.
TEST(PlayScript, EachArgumentIsCheckedWhereverItStands) {
    struct Case {
        const char* line;
        const char* error;  // empty: the line reads
    };
    // Good and bad forms stand side by side: volume 0.5 reads while 2 is out of range, and a '#'
    // inside a text or before a colour starts no comment.
    const std::vector<Case> cases = {
        {"expect-refused tap Canvas/Door", ""},
        {"expect-refused press Canvas/Door", "expect-refused takes tap, not \"press\""},
        {"expect-heard se/click 0.5", ""},
        {"expect-heard se/click 2", "expect-heard needs a volume from 0 to 1, not \"2\""},
        {"tap-at 10 2000", "tap-at needs Y from 0 to 1920, not \"2000\""},
        {"expect-pref Key a/b 1", "a JSON pointer is empty or starts with '/', not \"a/b\""},
        {"expect-pref Key /a some text with # inside", ""},
        {"expect-color Canvas/X #1B2440", ""},
        {"expect-color Canvas/X", "expect-color needs 2 arguments: expect-color PATH #RRGGBB"},
        {"set-store maybe", "set-store takes complete|fail|defer, not \"maybe\""},
        {"set-offline on extra", "too many arguments: set-offline on|off"},
        {"jump Canvas", "unknown command \"jump\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            PlayScript script = PlayScript::Parse(std::string("# a comment\n") + c.line + "\n");
            EXPECT_STREQ(c.error, "") << "read, but expected: " << c.error;
            ASSERT_EQ(script.commands.size(), 1u);
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line, 2);
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The help is made from the command table, so a command cannot be missing from it.
TEST(PlayScript, HelpListsEveryCommandWithItsUsage) {
    const std::string help = gh::app::Options::Usage();
    // The leading spaces and the colon keep a usage from matching as a mere part of a longer one.
    for (const auto& command : gh::app::PlayCommands::All())
        EXPECT_NE(help.find("  " + command.Usage() + ":"), std::string::npos) << command.name;
}
