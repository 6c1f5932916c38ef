/*
 * Runs the tool's reference command into a temporary folder and checks the Markdown pages it
 * writes. The first test looks for sample rows in the pages and walks the program's own command
 * tables, so that the pages are compared with the code. The second takes a folder through a full
 * cycle: generate, check, spoil, check again and regenerate. Both pass the player binary's path to
 * the tool with --player.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "escape/scenario/NewCommand.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "tests/data/tool/ToolProcess.h"

namespace fs = std::filesystem;
using tooltest::ToolFolder;
using tooltest::ToolRun;

namespace {

std::string Player() { return (fs::path(GH_BUILD_DIR) / "glassharbor").string(); }

// Plain substring match, so an expected row may stop early and leave the rest of its text free to
// change.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// What an author looks up: a component's fields with their types, defaults, ranges and
// vocabularies, and every command of the scenario sheet, the macros and the play scripts.
TEST(Reference, TellsEveryFieldAndCommandFromTheCode) {
    ToolFolder folder;
    const fs::path out = folder.dir() / "reference";
    ToolRun run = folder.Tool("reference --out " + out.string() + " --player " + Player());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string components = tooltest::Slurp(out / "components.md");
    // On failure only the first 2000 characters are printed, which keeps the log readable.
    EXPECT_TRUE(Holds(components, "<a id=\"c-GameEvent\"></a>GameEvent")) << components.substr(0, 2000);
    EXPECT_TRUE(Holds(components,
                      "| `EventType` | [EventType](enumerations.md#e-EventType) | "
                      "`\"イベントの種類を設定してくださいまし\"` | What the event does"));
    // A fresh id each object is no default; an inherited field keeps its base's text.
    EXPECT_TRUE(Holds(components, "| `EventToken` | text | made anew for each object |"));
    EXPECT_TRUE(Holds(components, "| `DelayTime` | number | `0.0` | Seconds the event waits"));
    const std::string assets = tooltest::Slurp(out / "assets.md");
    EXPECT_TRUE(Holds(assets, "| `初期の空アイテム表示数` | integer, 0 to 500 | `0` |"));
    EXPECT_TRUE(Holds(assets, "| `items` | list of [ItemDataVO](records.md#r-ItemDataVO) | `[]` |"));
    const std::string enums = tooltest::Slurp(out / "enumerations.md");
    EXPECT_TRUE(Holds(enums, "| `フラグイベント` | 6 | Sets the flag EventName to EventFlag. |"));
    EXPECT_TRUE(Holds(enums, "Used by: [GameEvent](components.md#c-GameEvent).`EventType`"));

    const std::string scenario = tooltest::Slurp(out / "scenario.md");
    // Goes through the enum's name table rather than a fixed list, so a command added there
    // without a row in the page fails here. The row must open with the name and then the numeric
    // value of the enumerator.
    for (const auto& [name, command] : gh::EnumNames<Orvo::ADVGame::NewCommand>::Get())
        EXPECT_TRUE(Holds(
            scenario, "| `" + std::string(name) + "` | " + std::to_string(static_cast<int>(command)) + " | "))
            << name;
    EXPECT_TRUE(Holds(scenario, "`値2`: N-Msec: choice N fades in only after M seconds"));
    const std::string macros = tooltest::Slurp(out / "macros.md");
    using Orvo::ADVGame::ParseUtil::OrvoADVMacroParseUtil;
    // The same idea for macros: every entry of the parser's word table needs a row that pairs the
    // word with the command type it maps to. The trailing separator makes the type cell match
    // whole, not just its beginning.
    for (const auto& [word, type] : OrvoADVMacroParseUtil::CommandWordTable())
        EXPECT_TRUE(
            Holds(macros, "| `" + std::string(gh::EnumName(word)) + "` | `" + gh::EnumText(type) + "` | "))
            << gh::EnumName(word);
    EXPECT_TRUE(
        Holds(macros, "| a word holding `target`, the value after `=` (`\"` taken out) | `TARGET` |"));
    const std::string play = tooltest::Slurp(out / "play-scripts.md");
    EXPECT_TRUE(Holds(play, "| `expect-text PATH TEXT` | the object shows TEXT"));
}

// Check mode has to tell three states apart: an up-to-date folder gives exit code 0, while a
// changed page and a surplus page are each named on standard output and give exit code 1.
TEST(Reference, CheckNamesEveryPageThatDiffersOrIsNoLongerMade) {
    ToolFolder folder;
    const fs::path out = folder.dir() / "reference";
    const std::string args = " --out " + out.string() + " --player " + Player();
    ASSERT_EQ(folder.Tool("reference" + args).exitCode, 0);
    // Must run before the folder is touched: it shows that freshly written pages compare equal, so
    // the later failure comes from the two edits alone.
    ToolRun same = folder.Tool("reference --check" + args);
    EXPECT_EQ(same.exitCode, 0) << same.out << same.err;

    // These paths are relative to the ToolFolder, so both files land in the output folder `out`:
    // one overwrites a generated page, the other adds a page that the generator does not produce.
    folder.Write("reference/macros.md", "edited by hand\n");
    folder.Write("reference/old-page.md", "a page the code no longer makes\n");
    ToolRun stale = folder.Tool("reference --check" + args);
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_TRUE(Holds(stale.out, (out / "macros.md").string() + ": differs from what the code declares"))
        << stale.out;
    EXPECT_TRUE(Holds(stale.out, (out / "old-page.md").string() + ": no longer made from the code"))
        << stale.out;
    // The count adds both kinds of mismatch: one edited page plus one surplus page makes 2. The
    // summary goes to standard error, apart from the list of pages.
    EXPECT_TRUE(Holds(stale.err, "2 files in " + out.string() + " out of date; run ")) << stale.err;
    EXPECT_TRUE(Holds(stale.err, "glassharbor-tool reference")) << stale.err;
    // The hand edit is still there, so checking reports differences without rewriting the page.
    EXPECT_EQ(tooltest::Slurp(out / "macros.md"), "edited by hand\n");

    // Writing again brings the folder back to what the code declares.
    ASSERT_EQ(folder.Tool("reference" + args).exitCode, 0);
    // Regenerating also has to delete surplus pages, not only overwrite known ones; otherwise the
    // final check would still report old-page.md and return 1.
    EXPECT_FALSE(fs::exists(out / "old-page.md"));
    EXPECT_EQ(folder.Tool("reference --check" + args).exitCode, 0);
}
