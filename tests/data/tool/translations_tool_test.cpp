/*
 * Checks how `lint` and `translations` compare a game's Japanese texts with the translation tables
 * under content/translations. WriteGame lays down a small game whose texts sit on fixed lines;
 * each test adds its tables, runs the tool and looks for messages that carry file and line. `lint`
 * reports texts without a translation, rows whose text is gone and tables with faults, while
 * `translations` adds the missing rows itself. The expected line numbers depend on the exact line
 * breaks written here, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/data/tool/ToolProcess.h"

using tooltest::ToolFolder;
using tooltest::ToolRun;

namespace {

// A game of one scene whose texts sit on known lines: a label (line 7), a room message (line 9),
// a label of digits only, and a scenario sheet and a macro, each with texts and names that are
// not texts.
void WriteGame(const ToolFolder& folder, const std::string& label = "はい") {
    folder.Write("content/settings/build.json", "{\"scenes\": [\"Start\"]}\n");
    folder.Write("content/scenes/Start.json",
                 "{\n"
                 "  \"objects\": [\n"
                 "    {\"name\": \"Canvas\", \"rect\": {\"size\": [1080, 1920]},\n"
                 "     \"components\": [{\"type\": \"Canvas\"}],\n"
                 "     \"children\": [\n"
                 "       {\"name\": \"Label\", \"rect\": {\"size\": [400, 100]},\n"
                 "        \"components\": [{\"type\": \"Text\", \"text\": \"" +
                     label +
                     "\"}]},\n"
                     "       {\"name\": \"Door\", \"rect\": {\"size\": [200, 100]},\n"
                     "        \"components\": [{\"type\": \"GameEvent\", \"texts\": [\"扉だ。\"]}]},\n"
                     "       {\"name\": \"Count\", \"rect\": {\"size\": [200, 100]},\n"
                     "        \"components\": [{\"type\": \"Text\", \"text\": \"12\"}]}\n"
                     "     ]}\n"
                     "  ]\n"
                     "}\n");
    folder.Write("content/sheets/KeeperScenario.csv",
                 "コマンド,値1,値2,キャラクター,表情,文章,選択肢1,選択肢1飛び先\r\n"
                 "BACKGROUND,lantern_room,,,,,,\r\n"
                 "TEXT,灯台守,,トウマ,真顔,\"誰だ。\n上ってくるのは。\",,\r\n"
                 "SELECT,何を聞こう？,,,,,嵐のこと,嵐\r\n"
                 "DESTINATION,嵐,,,,,,\r\n");
    folder.Write("content/macros/visit.txt",
                 "; 注釈は文章ではない。\n"
                 "[select value=どうする？]\n"
                 "[seladd text=帰る target=leave]\n"
                 "【アカリ】\n"
                 "またね。\n");
}

// The first line of a translation table, with the CR LF ending that its rows need too. Tests wrap
// it in std::string so that + joins the rows to it.
const char* kHeader = "japanese,translation,where\r\n";

TEST(Translations, LintReportsUntranslatedTextsAndTranslationsOfEditedText) {
    ToolFolder folder;
    WriteGame(folder);
    // Only the label is translated, so every other text of the game should be reported.
    folder.Write("content/translations/en/scenes/Start.csv",
                 std::string(kHeader) + "はい,Yes,scenes/Start.json:7\r\n");
    ToolRun run = folder.Tool("lint --content " + folder.content().string());
    const std::string untranslated = ": warning: en: no translation of ";
    // The line break inside the spoken sentence appears as ¥n in the message. Searching for each
    // message by itself leaves the order of the findings open.
    for (const char* expected :
         {"scenes/Start.json:9: warning: en: no translation of \"扉だ。\"",
          "sheets/KeeperScenario.csv:3: warning: en: no translation of \"灯台守\"",
          "sheets/KeeperScenario.csv:3: warning: en: no translation of \"トウマ\"",
          "sheets/KeeperScenario.csv:3: warning: en: no translation of \"誰だ。¥n上ってくるのは。\"",
          "sheets/KeeperScenario.csv:5: warning: en: no translation of \"何を聞こう？\"",
          "sheets/KeeperScenario.csv:5: warning: en: no translation of \"嵐のこと\"",
          "macros/visit.txt:2: warning: en: no translation of \"どうする？\"",
          "macros/visit.txt:3: warning: en: no translation of \"帰る\"",
          "macros/visit.txt:4: warning: en: no translation of \"アカリ\"",
          "macros/visit.txt:5: warning: en: no translation of \"またね。\""})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    // A text already translated, a number, a picture name, a jump target, a macro comment and a
    // facial expression. 嵐 is searched with its closing quote, since 嵐のこと, which starts the same
    // way, is rightly reported.
    for (const char* notText : {"\"はい\"", "\"12\"", "lantern_room", "\"嵐\"", "注釈", "真顔"})
        EXPECT_EQ(run.out.find(std::string(untranslated) + notText), std::string::npos) << notText << "\n"
                                                                                        << run.out;

    // The label edited in Japanese: its new text has no translation, the old row is stale.
    WriteGame(folder, "はい！");
    run = folder.Tool("lint --content " + folder.content().string());
    EXPECT_NE(run.out.find("scenes/Start.json:7: warning: en: no translation of \"はい！\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("translations/en/scenes/Start.csv:2: warning: en: \"はい\" is no longer a text of the "
                     "content (it was at scenes/Start.json:7)"),
        std::string::npos)
        << run.out;
}

TEST(Translations, LintTellsBrokenAndDoubledRowsAndLostPlaceholders) {
    ToolFolder folder;
    WriteGame(folder);
    folder.Write("content/translations/en/a.csv",
                 std::string(kHeader) + "はい,Yes,\r\nはい,Aye,\r\n{0}枚,tickets,\r\n");
    folder.Write("content/translations/en/b.csv", "japanese,translation\nはい,Yes\n");
    // The table holds just a header, so the finding can only come from the folder's name.
    folder.Write("content/translations/fr/a.csv", kHeader);
    ToolRun run = folder.Tool("lint --content " + folder.content().string());
    // Of the findings below, the unreadable table is the one marked as an error; the others are
    // warnings.
    EXPECT_EQ(run.exitCode, 1) << run.out;
    for (const char* expected :
         {"translations/en/a.csv:3: warning: en: \"はい\" is translated again (first at "
          "translations/en/a.csv:2)",
          "translations/en/a.csv:4: warning: en: the translation of \"{0}枚\" has no {0}",
          "translations/en/b.csv:1: error: en: the translation file does not read: the rows end in LF alone",
          "translations/fr:1: warning: \"fr\" is no language to translate into"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
}

TEST(Translations, TheCommandAddsTheMissingRowsAndKeepsThoseWritten) {
    ToolFolder folder;
    WriteGame(folder);
    // One row is still in use, and the other has a text that occurs nowhere in the game. Both have
    // to survive the command byte for byte.
    const std::string written =
        std::string(kHeader) + "はい,Yes,scenes/Start.json:7\r\n古い,Old,scenes/Start.json:1\r\n";
    folder.Write("content/translations/en/scenes/Start.csv", written);
    ToolRun run = folder.Tool("translations en --content " + folder.content().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The missing row goes to the end of the table, with an empty translation and the place where
    // the text was found.
    EXPECT_EQ(folder.Read("content/translations/en/scenes/Start.csv"),
              written + "扉だ。,,scenes/Start.json:9\r\n");
    EXPECT_EQ(folder.Read("content/translations/en/sheets/KeeperScenario.csv"),
              std::string(kHeader) +
                  "誰だ。¥n上ってくるのは。,,sheets/KeeperScenario.csv:3\r\n"
                  "トウマ,,sheets/KeeperScenario.csv:3\r\n"
                  "灯台守,,sheets/KeeperScenario.csv:3\r\n"
                  "何を聞こう？,,sheets/KeeperScenario.csv:5\r\n"
                  "嵐のこと,,sheets/KeeperScenario.csv:5\r\n");
    EXPECT_NE(run.out.find("translations/en/scenes/Start.csv:3: no longer in the content: \"古い\""),
              std::string::npos)
        << run.out;
    // One row for the scene, five for the sheet and four for the macro make 10. The single unused
    // translation is 古い.
    EXPECT_NE(run.out.find("en: 10 rows to translate, 1 translations no longer used"), std::string::npos)
        << run.out;

    // Run again: nothing more to add; lint still wants the rows filled.
    run = folder.Tool("translations en --content " + folder.content().string());
    // The rows added by the first run have empty translations, yet they count as present;
    // otherwise each run would append them again.
    EXPECT_EQ(run.out.find("rows added"), std::string::npos) << run.out;
    EXPECT_EQ(folder.Read("content/translations/en/scenes/Start.csv"),
              written + "扉だ。,,scenes/Start.json:9\r\n");
    run = folder.Tool("lint --content " + folder.content().string());
    EXPECT_NE(run.out.find("scenes/Start.json:9: warning: en: no translation of \"扉だ。\""),
              std::string::npos)
        << run.out;

    // The source language, a language the tool does not translate into, no language and two
    // languages are all usage errors.
    for (const char* wrong : {"translations ja", "translations fr", "translations", "translations en zh"}) {
        run = folder.Tool(std::string(wrong) + " --content " + folder.content().string());
        EXPECT_EQ(run.exitCode, 2) << wrong;
    }
}

}  // namespace
