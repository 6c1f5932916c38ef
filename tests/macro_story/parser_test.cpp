/*
 * Checks the macro parser from single lines up to whole cuts. A line is first classified, then
 * lines are grouped into numbered sets at empty lines, and each command line is split into a
 * command word and typed value words. The helpers enter at different depths: Parse and ErrorOf run
 * the whole macro, while Values converts one command line without any grouping. Error texts are
 * compared in full, since they are what the writer of a macro gets to see.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "macro_story/parser/ParseCommandList.h"

using namespace Orvo::ADVGame;
using namespace Orvo::ADVGame::ParseUtil;
using VT = CommandValueType;

namespace {

std::vector<std::shared_ptr<ICutVO>> Parse(const std::string& macro) {
    return OrvoADVMacroParseUtil(macro).Deserialize();
}

// Returns a marker when nothing is thrown, so a macro that wrongly passes shows up as a readable
// mismatch. An exception of another type is not caught here and fails the test.
std::string ErrorOf(const std::string& macro) {
    try {
        Parse(macro);
    } catch (const gh::ContentError& e) {
        return e.what();
    }
    return "(no error)";
}

// "TYPE:value" for each value word of a command line.
std::string Values(const std::string& line) {
    // Reads the line directly as a command, so neither classification nor a closing empty line is
    // needed.
    auto command = OrvoADVMacroParseUtil::ConvertCommandVOFromCommandMacroLine(line);
    std::string out;
    for (const auto& v : command->CommandValues())
        out += std::string(out.empty() ? "" : " ") + gh::EnumName(v->CommandValueType()) + ":" + v->Value();
    return out;
}

// Cut numbers can have gaps, so tests compare these and not positions in the list.
std::vector<int> Numbers(const std::vector<std::shared_ptr<ICutVO>>& cuts) {
    std::vector<int> out;
    for (auto& cut : cuts) out.push_back(cut->Number());
    return out;
}

TEST(MacroLines, ClassificationTakesTheFirstRuleThatApplies) {
    struct Case {
        const char* line;
        ADVLineType type;
    };
    // The comment mark is tested before the brackets, so a commented-out command stays a comment.
    // A command or name needs both its opening and closing bracket, hence "[" is text while "[]"
    // is a command. A trailing CR hides the closing bracket, and a line holding just CR or a space
    // is not empty, so it splits nothing.
    const Case cases[] = {
        {";[bg file=a]", ADVLineType::COMMENT},
        {"[bg file=a]", ADVLineType::COMMAND},
        {"[", ADVLineType::TEXT},
        {"]", ADVLineType::TEXT},
        {"[]", ADVLineType::COMMAND},
        {"[bg file=a]\r", ADVLineType::TEXT},
        {"【ミナト】", ADVLineType::NAME},
        {"【】", ADVLineType::NAME},
        {"【", ADVLineType::TEXT},
        {"", ADVLineType::CUT_SPLIT},
        {"\r", ADVLineType::TEXT},
        {" ", ADVLineType::TEXT},
        {"こんばんは", ADVLineType::TEXT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrvoADVMacroParseUtil::JudgeAdvMacroLineAttribute(c.line), c.type) << "[" << c.line << "]";
    // The name brackets are removed wherever they stand, not just at the two ends.
    EXPECT_EQ(OrvoADVMacroParseUtil::GetNameFromNameMacroLine("【ア【カ】リ】"), "アカリ");
}

TEST(MacroLines, GroupingKeepsEmptySetsAsNumbersAndDropsTheUnclosedTail) {
    // Two empty lines in a row and a comment-only group each use a number without a cut.
    auto cuts = Parse("最初\n\n\n;メモだけ\n\n【アカリ】\n次\n\n閉じていない最後");
    // 最初 is set 0, the second empty line closes the empty set 1, the comment alone is set 2 and
    // アカリ gets 3. The second cut in the list is therefore number 3.
    EXPECT_EQ(Numbers(cuts), (std::vector<int>{0, 3}));
    EXPECT_EQ(cuts[1]->WindowVO().WindowCharacterName(), "アカリ");

    // A set is closed by an empty line. A final newline leaves an empty last piece that does this;
    // without it the text is dropped.
    EXPECT_TRUE(Parse("終わりの改行がない").empty());
    EXPECT_EQ(Parse("終わりの改行がある\n").size(), 1u);
    // A name line with nothing in it: an empty cut, skipped.
    EXPECT_TRUE(Parse("【】\n").empty());
    // The last text and the last name win.
    auto last = Parse("【ミナト】\n一行目\n【アカリ】\n二行目\n\n");
    EXPECT_EQ(last[0]->WindowVO().WindowText(), "二行目");
    EXPECT_EQ(last[0]->WindowVO().WindowCharacterName(), "アカリ");
}

// Places name cuts by file and line: each cut's first line that is no comment and its [seladd]
// lines, by the numbers the parser gives (empty groups included, the unclosed tail left out).
TEST(MacroLines, CutPlacesFollowTheParsersNumbers) {
    const std::string macro =
        ";メモだけ\n\n【ミナト】\nどこへ？\n\n;選ぶ前の注\n[select value=何を？]\n[seladd text=灯台 "
        "target=a]\n"
        "[seladd text=港 target=b]\n\n\n閉じていない最後";
    // The result has one place per set, empty ones included, so a cut's Number() is its index
    // here. Lines count from 1, and 0 means the set has no line to point to.
    auto places = OrvoADVMacroParseUtil::CutPlaces(macro);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0].line, 0);
    EXPECT_EQ(places[1].line, 3);
    EXPECT_TRUE(places[1].choiceLines.empty());
    EXPECT_EQ(places[2].line, 7);
    EXPECT_EQ(places[2].choiceLines, (std::vector<int>{8, 9}));
    EXPECT_EQ(places[3].line, 0);
    EXPECT_EQ(Numbers(Parse(macro)), (std::vector<int>{1, 2}));
}

// CR stays in its line: the commands become text, and only the final empty piece splits.
TEST(MacroLines, CrLfMacroGivesAtMostOneCut) {
    auto cuts = Parse("[bg file=a]\r\n【ミナト】\r\n一行目\r\n\r\n二行目\r\n;注\r\n");
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_TRUE(cuts[0]->Commands().empty());
    // The CR-only line is text as well, but 二行目 comes later and replaces it, keeping its own CR.
    EXPECT_EQ(cuts[0]->WindowVO().WindowText(), "二行目\r");
    // With CR behind its closing bracket the name line counts as text, so no name is set.
    EXPECT_EQ(cuts[0]->WindowVO().WindowCharacterName(), "");
    EXPECT_TRUE(Parse("[bg file=a]\r\n一行目\r\n").size() == 1u);
    // Neither the CR-only line nor the end of the macro closes a set here, so nothing comes back.
    EXPECT_TRUE(Parse("一行目\r\n\r\n二行目").empty());
}

TEST(MacroCommands, ValueWordsFollowTheRulesInOrder) {
    struct Case {
        const char* line;
        const char* values;
    };
    // The kind is found by looking for a known word inside the value word, and the order of those
    // checks decides: "target=profile" contains "file" and becomes FILE, "target=timer" becomes
    // TIME. The value is what stands between the first and second "=", so "a=b" gives "a". File
    // and value words lose plain quotes, text loses a doubled pair, so """x""" leaves "x" in
    // single quotes, and time keeps its quotes.
    const Case cases[] = {
        {"[bg file=\"room01.png\"]", "FILE:room01.png"},
        {"[bg  file=a]", "FILE:a"},
        {"[bg　file=a]", "FILE:a"},
        {"[bgm stop]", "STOP:"},
        {"[countup target=count1 value=\"3\"]", "TARGET:count1 VALUE:3"},
        {"[seladd text=\"はい\" target=yes]", "TEXT:\"はい\" TARGET:yes"},
        {"[seladd text=\"\"はい\"\" target=yes]", "TEXT:はい TARGET:yes"},
        {"[seladd text=\"\"\"x\"\"\"]", "TEXT:\"x\""},
        {"[seltag target=a=b]", "TARGET:a"},
        {"[seltag target=profile]", "FILE:profile"},
        {"[seltag target=timer]", "TIME:timer"},
        {"[ミナト time=\"500\"]", "TIME:\"500\""},
        {"[ミナト time=500=9]", "TIME:500"},
        {"[ミナト 出 time=500 制服(冬服) 真顔]", "APPEAR: TIME:500 SET_COSTUME:制服(冬服) SET_FACE:真顔"},
        {"[ミナト 消 反転 顔 up tb keyinput]",
         "DISAPPEAR: INVERSION: SHOW_WINDOW_FACE_MARK: GO_UP: TB: KEY_INPUT:"},
        {"[term have_item dont_have_item more_than less_than equal]",
         "HAVE_ITEM: DONT_HAVE_ITEM: MORE_THAN: LESS_THAN: EQUAL:"},
        {"[ミナト 真顔(眼鏡) 通常服]", "SET_FACE:真顔(眼鏡) SET_COSTUME:通常服"},
        {"[action value=]", "VALUE:"},
        {"[bg value=a file=b]", "VALUE:a FILE:b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Values(c.line), c.values) << c.line;
}

TEST(MacroCommands, CommandWordsAndCharacterNames) {
    auto head = [](const char* word) { return OrvoADVMacroParseUtil::GetCommandTypeFromCommandWord(word); };
    EXPECT_EQ(head("暗転共通").CommandType(), CommandType::BLAKOUT);
    EXPECT_EQ(head("暗転解除").CommandType(), CommandType::BLAK_CANCEL);
    EXPECT_EQ(head("showimage").CommandType(), CommandType::SHOW_IMAGE);
    EXPECT_EQ(head("hidefilter").CommandType(), CommandType::HIDE_FILTER);
    // An ordinary command has no head value; a character command carries the character's name
    // there.
    EXPECT_EQ(head("bg").CommandValue(), "");
    EXPECT_EQ(head("アカリ").CommandType(), CommandType::CARACTER);
    EXPECT_EQ(head("アカリ").CommandValue(), "アカリ");
    EXPECT_EQ(head("ナレーション").CommandType(), CommandType::CARACTER);

    const auto& names = ParseCommandList::characterList();
    // Counts and positions are pinned because these lists decide which words are accepted as
    // names, costumes and faces.
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names.front(), "ミナト");
    EXPECT_EQ(names[12], "セイラ");  // after the twelve, the test entry is not a word
    EXPECT_EQ(names.back(), "ナレーション");
    EXPECT_EQ(ParseCommandList::costumeList().size(), 7u);
    EXPECT_EQ(ParseCommandList::faceList().size(), 22u);
}

TEST(MacroCommands, FaultsNameTheWordAndReturnNothing) {
    struct Case {
        const char* macro;
        const char* message;
    };
    // Command words are matched by exact spelling, so "BG" fails where "bg" works, and enum names
    // such as NONE are no words. Two spaces before a value pass, but three leave an empty word,
    // which is why that message ends at its colon. With a leading space, "bg" is judged as a value
    // word.
    const Case cases[] = {
        {"[BG file=a]\n", "想定されないコマンドです:BG"},
        {"[NONE]\n", "想定されないコマンドです:NONE"},
        {"[テスト]\n", "想定されないコマンドです:テスト"},
        {"[表示なし]\n", "想定されないコマンドです:表示なし"},
        {"[bg   file=a]\n", "想定されていない形式です:"},
        {"[bg stop jump]\n", "想定されていない形式です:jump"},
        // The value word is judged before the command word.
        {"[BG jump]\n", "想定されていない形式です:jump"},
        {"[ bg]\n", "想定されていない形式です:bg"},
        {"[bg file]\n", "値に「=」がありません:file"},
        {"[seltag target]\n", "値に「=」がありません:target"},
        {"[ミナト time]\n", "値に「=」がありません:time"},
        {"[seladd text]\n", "値に「=」がありません:text"},
        {"[countup value]\n", "値に「=」がありません:value"},
        {"よい行\n\n[bg file=a]\n[nope]\n\n", "想定されないコマンドです:nope"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.macro), c.message) << c.macro;
    // A fault past the end of the last cut still fails the parse: every line is read.
    EXPECT_EQ(ErrorOf("よい行\n\n[nope]"), "想定されないコマンドです:nope");
}

TEST(MacroCommands, CutAssemblyKeepsCommandsAndTheirDerivedValues) {
    auto cuts = Parse(
        ";始まり\n\n"
        "[seltag target=lamp]\n[bg file=bg/lantern_room.png]\n[ev file=stormy_night]\n[bgm "
        "file=bgm/lighthouse.wav]\n"
        "[アカリ 出 通常服 笑顔]\n【アカリ】\nいらっしゃい\n\n");
    ASSERT_EQ(cuts.size(), 1u);
    const ICutVO& cut = *cuts[0];
    // The opening comment forms set 0, so this cut is number 1.
    EXPECT_EQ(cut.Number(), 1);
    EXPECT_EQ(cut.SelTagValue(), "lamp");
    EXPECT_EQ(cut.BGValue(), "bg/lantern_room.png");
    ASSERT_NE(cut.BackgroundVO(), nullptr);
    // The ev line comes after bg and takes over the background, while BGValue still names the bg
    // file.
    EXPECT_EQ(cut.BackgroundVO()->SpriteBackGroundName(), "stormy_night");
    EXPECT_EQ(cut.BGMValue(), "bgm/lighthouse.wav");
    ASSERT_EQ(cut.Caracters().size(), 1u);
    EXPECT_EQ(cut.Caracters()[0]->SpriteFaceName(), "笑顔");
    // The commands are seltag, bg, ev, bgm and the character line; name and text lines go to the
    // window instead.
    EXPECT_EQ(cut.Commands().size(), 5u);
    // Just the first matching element is removed, so the second empty text stays.
    EXPECT_EQ(OrvoADVMacroParseUtil::RemoveArryElement({"a", "", "b", ""}, ""),
              (std::vector<std::string>{"a", "b", ""}));
}

}  // namespace
