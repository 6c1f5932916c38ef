/*
 * Runs the tool's lint command on small games and looks for the report line that each planted
 * fault should give. A game is a map from a path inside the content folder to the file's text; a
 * case lays its files over the clean game, and the test writes the result to a ToolFolder and runs
 * the tool there. The builder functions keep a fixed line layout, because the expected reports
 * name line numbers: moving a line break in one of them shifts the numbers of the cases that use
 * it. Separate tests cover the sample game, the order of reports and many faults in one run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/data/tool/ToolProcess.h"

namespace fs = std::filesystem;
using tooltest::ToolFolder;
using tooltest::ToolRun;

namespace {

// The smallest game that lints clean: one scene in the build list, with a button loading it.
const std::map<std::string, std::string> kClean = {
    {"settings/build.json", "{\"scenes\": [\"Start\"]}\n"},
    {"scenes/Start.json",
     "{\n"
     "  \"objects\": [\n"
     "    {\"name\": \"Canvas\", \"rect\": {\"size\": [1080, 1920]},\n"
     "     \"components\": [{\"type\": \"Canvas\"}],\n"
     "     \"children\": [\n"
     "       {\"name\": \"Go\", \"rect\": {\"size\": [200, 100]},\n"
     "        \"components\": [{\"type\": \"Image\"},\n"
     "                       {\"type\": \"SceneLoadButton\", \"scene\": \"Start\"}]}\n"
     "     ]}\n"
     "  ]\n"
     "}\n"},
};

std::string Scene(const std::string& goComponents) {
    return "{\n"
           "  \"objects\": [\n"
           "    {\"name\": \"Canvas\", \"rect\": {\"size\": [1080, 1920]},\n"
           "     \"components\": [{\"type\": \"Canvas\"}],\n"
           "     \"children\": [\n"
           "       {\"name\": \"Go\", \"rect\": {\"size\": [200, 100]},\n"
           "        \"components\": [" +
           goComponents +
           "]}\n"
           "     ]}\n"
           "  ]\n"
           "}\n";
}

std::string Scenario(const std::string& rows) {
    return "{\n  \"type\": \"AdvDatastore\",\n  \"fields\": {\n    \"advScenarioData\": [\n" + rows +
           "\n    ]\n  }\n}\n";
}

// One story row on a single line, without a comma or line break at its end; the caller joins rows
// with ",\n". The value is not escaped, so it may hold no quotation mark or backslash. Rows that
// need more columns than these two are written out in their cases.
std::string Row(const std::string& command, const std::string& value) {
    return "      {\"コマンド\": \"" + command + "\", \"値1\": \"" + value + "\"}";
}

// A data asset of `type` whose fields start on line 4.
std::string Asset(const std::string& type, const std::string& fields) {
    return "{\n  \"type\": \"" + type + "\",\n  \"fields\": {\n" + fields + "\n  }\n}\n";
}

std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The string table: its asset and its CSV (CR LF rows).
const std::string kStrings = Asset("StringDataStore", "    \"stringCSV\": \"strings.csv\"");
const std::string kStringRows = "japaneseText,englishText,chineseText\r\nはじめる,Start,开始\r\n";

const std::string kItems =
    "{\n  \"type\": \"ItemDataStore\",\n  \"fields\": {\n    \"items\": [\n"
    "      {\"id\": 1, \"itemName\": \"ロープ\", \"fileName\": \"rope\"},\n"
    "      {\"id\": 2, \"itemName\": \"フック\", \"fileName\": \"hook\"}\n"
    "    ]\n  }\n}\n";

// A game with quest 1 (chapter 1, episode 1) played in its own scene, and `files` over it.
std::map<std::string, std::string> WithQuest(std::map<std::string, std::string> files) {
    std::map<std::string, std::string> game = {
        {"assets/OutGameDataStore.json", Asset("OutGameDataStore",
                                               "    \"questList\": [\n      {\"id\": 1, \"title\": \"灯台\", "
                                               "\"quest\": 1, \"episode\": 1}\n    ]")},
        {"settings/build.json", "{\"scenes\": [\"Start\", \"1_1_Quest\"]}\n"},
        {"scenes/1_1_Quest.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"QuestSceneRecepter\"}")}};
    // A path that is already in the game is replaced as a whole file, not merged; new paths are
    // added.
    for (auto& [path, text] : files) game[path] = text;
    return game;
}

// One game with a fault, and what lint should say about it. Adding a case means adding an entry to
// the list below; no new test body is needed.
struct LintCase {
    // Becomes part of the test's name, so it has to be unique in the list and may hold only ASCII
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::map<std::string, std::string> files;  // over the clean game's
    // Searched for as plain text, so it may stop early where the rest of the message does not
    // matter. It should keep file, line and severity, since those are what the case proves.
    std::string expected;                      // a line of the report, or its start
    // The exit code of the whole run, not of this one fault. Warnings alone leave it at 0, so such
    // cases say 0 here. A case that looks for a warning still needs 1 if its game has an error
    // besides, as HalfWidthMarkInATable does.
    int exitCode = 1;
};

// Gives the tests readable names: a case ends in "/MissingBuildScene" instead of its number, so it
// can be picked with a test filter and keeps its name when the list is reordered.
std::string Describe(const testing::TestParamInfo<LintCase>& info) { return info.param.name; }
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LintCase. Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LintCase& c, std::ostream* out) { *out << c.name; }

// Holds no state of its own; each case gets its own ToolFolder in the test body, so cases cannot
// disturb each other.
class LintFaults : public testing::TestWithParam<LintCase> {};

// Lays the case's files over the clean game, writes them, runs lint once, then compares the exit
// code and looks for the expected report.
TEST_P(LintFaults, AreReportedAtTheirFileAndLine) {
    const LintCase& c = GetParam();
    ToolFolder folder;
    // A copy, because kClean is shared by the cases and must stay clean.
    std::map<std::string, std::string> files = kClean;
    // Replaces whole files. A case that brings scenes/Start.json therefore has to bring a complete
    // scene, which is what Scene() is for, while one that brings only an asset keeps the clean
    // scene and build list.
    for (const auto& [path, text] : c.files) files[path] = text;
    for (const auto& [path, text] : files) folder.Write("content/" + path, text);
    ToolRun run = folder.Tool("lint --content " + folder.content().string());
    // Checked apart from the text, since the same message with the wrong severity would change
    // what a build script sees.
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    // Other reports are allowed beside the expected one: the item catalogue, for example, adds
    // warnings about missing pictures. A case thus proves that its fault is reported, not that it
    // is the only one. The failure message prints the full output, which shows a shifted line
    // number at once.
    EXPECT_NE(run.out.find(c.expected), std::string::npos) << "wanted: " << c.expected << "\ngot:\n"
                                                           << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Lint, LintFaults,
    testing::Values(
        LintCase{"MissingBuildScene",
                 {{"settings/build.json", "{\"scenes\": [\"Start\",\n  \"Nowhere\"]}\n"}},
                 "settings/build.json:2: error: the build list names scene \"Nowhere\""},
        LintCase{"UnknownComponent",
                 {{"scenes/Start.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"NoSuchPart\"}")}},
                 "scenes/Start.json:8: error: Canvas/Go: NoSuchPart: unknown component type"},
        LintCase{"UnknownField",
                 {{"scenes/Start.json", Scene("{\"type\": \"Image\",\n \"colour\": \"#FFFFFF\"}")}},
                 "scenes/Start.json:8: error: Canvas/Go: colour: unknown field"},
        LintCase{"MissingPicture",
                 {{"scenes/Start.json", Scene("{\"type\": \"Image\",\n \"sprite\": \"nowhere/none\"}")}},
                 "scenes/Start.json:8: error: Canvas/Go: sprite: picture \"nowhere/none\" not found"},
        LintCase{"MissingSound",
                 {{"scenes/Start.json",
                   Scene("{\"type\": \"Image\"},\n{\"type\": \"AudioSource\", \"clip\": \"se/none\"}")}},
                 "scenes/Start.json:8: error: Canvas/Go: clip: sound clip \"se/none\" not found"},
        LintCase{"MissingMacro",
                 {{"scenes/Start.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"StubADVStarter\", "
                                              "\"sampleMacro\": \"macros/none\"}")}},
                 "scenes/Start.json:8: error: Canvas/Go: sampleMacro: text file \"macros/none\" not found"},
        LintCase{"BrokenJson",
                 {{"scenes/Start.json", "{\n  \"objects\": [\n    {\"name\": \"Canvas\",,}\n  ]\n}\n"}},
                 "scenes/Start.json:3: error: "},
        // The player refuses these too; the lint's own walks of the file must not overflow.
        LintCase{
            "DeeplyNestedScene",
            {{"scenes/Start.json", "{\n  \"objects\": [\n" + Nested(100000) + "]}\n"}},
            "scenes/Start.json:3: error: not valid JSON: [json.exception.parse_error.101] parse error at "
            "line 3, column 511: lists and objects nest deeper than 512 levels"},
        LintCase{"DeeplyNestedAsset",
                 {{"assets/ItemDataStore.json", Asset("ItemDataStore", "    \"items\": " + Nested(100000))}},
                 "assets/ItemDataStore.json:4: error: not valid JSON: [json.exception.parse_error.101] parse "
                 "error at line 4, column 524: lists and objects nest deeper than 512 levels"},
        LintCase{"SceneLoadOutsideTheBuildList",
                 {{"scenes/Start.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"SceneLoadButton\", "
                                              "\"scene\": \"Elsewhere\"}")}},
                 "scenes/Start.json:8: error: scene \"Elsewhere\" is not in the build list"},
        LintCase{
            "ItemNotInTheCatalogue",
            {{"assets/ItemDataStore.json", kItems},
             {"scenes/Start.json",
              Scene("{\"type\": \"Image\"},\n{\"type\": \"GameEvent\", \"TargetItemName\": \"ロープ\"},\n"
                    "{\"type\": \"GameEvent\", \"TargetItemName\": \"梯子\"}")}},
            "scenes/Start.json:9: error: item \"梯子\" is not in the item catalogue"},
        LintCase{"ScenarioJumpWithoutDestination",
                 {{"assets/Talk.json", Scenario(Row("DESTINATION", "a") + ",\n" + Row("JUMP", "b"))}},
                 "assets/Talk.json:6: error: row 2 (JUMP) jumps to \"b\""},
        LintCase{"ScenarioUnknownCommandWord",
                 {{"assets/Talk.json", Scenario(Row("BGM", "x") + ",\n" + Row("TEXTO", "y"))}},
                 "assets/Talk.json:6: error: row 2: \"TEXTO\" is no command"},
        LintCase{"MacroJumpToNoTag",
                 {{"macros/talk.txt",
                   "[seltag target=ask]\n【ミナト】\nどうしよう。\n\n[select value=何を？]\n"
                   "[seladd text=戻る target=ask]\n[seladd text=行く target=gone]\n【ミナト】\nよし。\n"}},
                 "macros/talk.txt:7: error: the jump to \"gone\" goes nowhere"},
        LintCase{"ScenarioLoopThatNeverWaits",
                 {{"assets/Talk.json", Scenario(Row("DESTINATION", "a") + ",\n" + Row("JUMP", "a"))}},
                 "assets/Talk.json:6: warning: row 2 (JUMP to \"a\") loop",
                 0},
        LintCase{"MacroThatDoesNotParse",
                 {{"macros/talk.txt", "; a note\n[bg file=room]\n[nosuchcommand]\n"}},
                 "macros/talk.txt:3: error: "},
        LintCase{
            "SheetThatDriftedFromItsAsset",
            {{"assets/ItemDataStore.json", kItems},
             {"sheets/ItemDataStore.csv",
              "id,itemName,fileName,合成1,合成2,itemDescription\r\n1,ロープ,rope,0,0,\r\n2,鉤,hook,0,0,"}},
            "sheets/ItemDataStore.csv:3: error: assets/ItemDataStore.json is not what this sheet imports"},
        // The asset is what the half-read sheet imports: one item whose description swallowed the
        // rows appended with LF alone.
        LintCase{"SheetWithRowsEndingInLFAlone",
                 {{"assets/ItemDataStore.json",
                   "{\n  \"type\": \"ItemDataStore\",\n  \"fields\": {\n    \"items\": [\n"
                   "      {\"id\": 1, \"itemName\": \"ロープ\", \"fileName\": \"rope\", \"itemDescription\": "
                   "\"長い\u00a5n2\"}\n    ]\n  }\n}\n"},
                  {"sheets/ItemDataStore.csv",
                   "id,itemName,fileName,合成1,合成2,itemDescription\r\n1,ロープ,rope,0,0,長い\n2,鉤,hook,0,"
                   "0,\n"}},
                 "sheets/ItemDataStore.csv:2: error: the sheet does not import: CSV line 2, column 6: a line "
                 "ends in LF alone"},
        LintCase{
            "UnknownEnumerator",
            {{"scenes/Start.json",
              Scene("{\"type\": \"Image\"},\n{\"type\": \"GameEvent\", \"EventType\": \"踊るイベント\"}")}},
            "scenes/Start.json:8: error: Canvas/Go: EventType: unknown enumerator \"踊るイベント\" (known: "
            "イベントの種類を設定してくださいまし, メッセージWindowイベント, ADVイベント,"},
        LintCase{"DanglingReference",
                 {{"scenes/Start.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"GameEvent\", "
                                              "\"chainEvent\": {\"ref\": \"nobody\"}}")}},
                 "scenes/Start.json:8: error: Canvas/Go: chainEvent: dangling reference"},
        LintCase{"AssetWithAnUnknownField",
                 {{"assets/HintDataStore.json", Asset("HintDataStore", "    \"hints\": []")}},
                 "assets/HintDataStore.json:4: error: "},
        LintCase{"ScenarioUnknownFilterWord",
                 {{"assets/Talk.json", Scenario(Row("WAIT", "1") + ",\n" + Row("SHOW_FILTER", "SEPIAA"))}},
                 "assets/Talk.json:6: warning: row 2 (SHOW_FILTER) names no filter",
                 0},
        LintCase{
            "SceneTransitionEventOutsideTheBuildList",
            {{"scenes/Start.json",
              Scene(
                  "{\"type\": \"Image\"},\n{\"type\": \"GameEvent\", \"EventType\": \"シーン遷移イベント\",\n"
                  " \"SceneName\": \"2_1_Quest\"}")}},
            "scenes/Start.json:9: error: scene \"2_1_Quest\" is not in the build list"},
        LintCase{
            "RestrictionItemNotInTheCatalogue",
            {{"assets/ItemDataStore.json", kItems},
             {"scenes/Start.json",
              Scene("{\"type\": \"Image\"},\n{\"type\": \"GameEvent\", \"UseItemRestrictedSetting\": true,\n"
                    " \"ItemIGnitions\": [{\"ItemName\": \"梯子\"}]}")}},
            "scenes/Start.json:9: error: item \"梯子\" is not in the item catalogue"},
        LintCase{
            "QuestSceneOutsideTheBuildList",
            {{"assets/OutGameDataStore.json",
              Asset("OutGameDataStore",
                    "    \"questList\": [\n      {\"id\": 1, \"quest\": 1, \"episode\": 2}\n    ]")}},
            "assets/OutGameDataStore.json:5: error: quest 1 is played in scene \"1_2_Quest\", which is not "
            "in the build list"},
        LintCase{
            "QuestSceneWithoutItsHintLamp",
            {{"assets/OutGameDataStore.json",
              Asset("OutGameDataStore",
                    "    \"questList\": [\n      {\"id\": 1, \"quest\": 1, \"episode\": 1}\n    ]")},
             {"settings/build.json", "{\"scenes\": [\"Start\", \"1_1_Quest\"]}\n"},
             {"scenes/1_1_Quest.json", Scene("{\"type\": \"Image\"}")}},
            "assets/OutGameDataStore.json:5: error: quest 1 is played in scene \"1_1_Quest\", which has no "
            "QuestSceneRecepter"},
        LintCase{"StageScreenSceneOutsideTheBuildList",
                 {{"scenes/Start.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"SplashScene\"}")}},
                 "scenes/Start.json:8: error: SplashScene loads scene \"23_Title\" after the splash, which "
                 "is not in "
                 "the build list"},
        LintCase{"SplashScreenNotWhereTheGameStarts",
                 {{"settings/build.json", "{\"scenes\": [\"Start\",\n  \"Splash\"]}\n"},
                  {"scenes/Splash.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"SplashScene\"}")}},
                 "settings/build.json:1: error: the game starts at scene \"Start\", but the splash screen "
                 "(SplashScene) is in \"Splash\""},
        LintCase{
            "TransitionToNoStageTitle",
            {{"scenes/Start.json",
              Scene(
                  "{\"type\": \"Image\"},\n{\"type\": \"GameEvent\", \"EventType\": \"ステージ遷移先追加\",\n"
                  " \"AddTransitionSceneName\": \"倉庫\"}")}},
            "scenes/Start.json:9: error: no stage of the stage scenes' table (assets/GameSceneDataStore) has "
            "the title \"倉庫\""},
        LintCase{"FlagThatNoEventSets",
                 {{"scenes/Start.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"GameEvent\", "
                                              "\"UseEventFlagRestrictedSetting\": true,\n"
                                              " \"EventFlagIGnitions\": [{\"EventType\": \"扉が開いた\"}]},\n"
                                              "{\"type\": \"GameEvent\", \"EventType\": \"フラグイベント\", "
                                              "\"EventName\": \"扉を開けた\"}")}},
                 "scenes/Start.json:9: warning: flag \"扉が開いた\" is tested but no flag event sets it",
                 0},
        LintCase{"DialRestrictedByAFlagThatNoEventSets",
                 {{"scenes/Start.json",
                   Scene("{\"type\": \"Image\"},\n{\"type\": \"DialGameEvent\", \"dials\": [{\"countName\": "
                         "\"針\", \"positions\": 12}],\n \"UseEventFlagRestrictedSetting\": true,\n"
                         " \"EventFlagIGnitions\": [{\"EventType\": \"時計が動いた\"}]}")}},
                 "scenes/Start.json:10: warning: flag \"時計が動いた\" is tested but no flag event sets it",
                 0},
        LintCase{
            "CounterThatNothingChanges",
            {{"assets/Talk.json", Scenario(Row("COUNTUP", "来た回数"))},
             {"macros/talk.txt",
              "【ミナト】\nこんにちは。\n\n[term more_than target=来た数 value=2]\n"
              "【ミナト】\nまた来たね。\n"}},
            "macros/talk.txt:4: warning: counter \"来た数\" is tested but no count event, story row or macro "
            "changes it",
            0},
        LintCase{
            "HeldBackChoiceThatIsNotOffered",
            {{"assets/Talk.json",
              Scenario(Row("DESTINATION", "a") +
                       ",\n      {\"コマンド\": \"SELECT\", \"値1\": \"どうする？\", \"値2\": \"3-2sec\", "
                       "\"選択肢1\": \"行く\", \"選択肢1飛び先\": \"a\", \"選択肢2\": \"戻る\", "
                       "\"選択肢2飛び先\": \"a\"}")}},
            "assets/Talk.json:6: error: row 2 (SELECT) holds back \"3-2sec\": the row offers no choice 3"},
        LintCase{"SpeakerWithoutStageEntry",
                 {{"assets/Talk.json", Scenario("      {\"コマンド\": \"TEXT\",\n       \"キャラクター\": "
                                                "\"アカリ\", \"文章\": \"やあ\"}")}},
                 "assets/Talk.json:6: error: row 1 (TEXT): アカリ has no stage entry"},
        LintCase{"ScenarioMusicNotInTheStore",
                 {{"assets/Talk.json", Scenario(Row("WAIT", "1") + ",\n" + Row("BGM", "bgm/none"))}},
                 "assets/Talk.json:6: error: row 2 (BGM): no music clip is named \"bgm/none\""},
        LintCase{"RepeatedDestinationLabel",
                 {{"assets/Talk.json", Scenario(Row("DESTINATION", "a") + ",\n" + Row("DESTINATION", "a"))}},
                 "assets/Talk.json:6: warning: row 2 (DESTINATION) repeats the label \"a\" of row 1",
                 0},
        LintCase{"RepeatedMacroTag",
                 {{"macros/talk.txt",
                   "【ミナト】\nまず。\n\n[seltag target=a]\n【ミナト】\nひとつ。\n\n[seltag "
                   "target=a]\n【ミナト】\nふたつ。\n"}},
                 "macros/talk.txt:8: warning: the tag \"a\" is marked again (first at line 4)",
                 0},
        LintCase{"MacroBackgroundNotInTheStore",
                 {{"assets/ADVSpriteDataStore.json", Asset("ADVSpriteDataStore", "")},
                  {"macros/talk.txt", "【ミナト】\nまず。\n\n[bg file=nowhere]\n【ミナト】\nここは？\n"}},
                 "macros/talk.txt:4: error: no background picture (backgroundSpriteList of "
                 "assets/ADVSpriteDataStore) is named \"nowhere\""},
        // Half-width marks in Japanese texts, wherever the texts are written; the other
        // languages' columns and notes are left alone.
        LintCase{
            "HalfWidthMarkInAJapaneseLabel",
            {{"scenes/Start.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"Text\", \"text\": "
                                         "\"Go!\"},\n{\"type\": \"Text\", \"text\": \"本当に?\"}")}},
            "scenes/Start.json:9: warning: half-width \"?\" in the Japanese text \"本当に?\": write \"？\"",
            0},
        LintCase{"HalfWidthMarkInTheStringTable",
                 {{"assets/StringDataStore.json", kStrings},
                  {"strings.csv", kStringRows + "やった!,Done!,成功!\r\n"}},
                 "strings.csv:3: warning: half-width \"!\" in the Japanese text \"やった!\"",
                 0},
        LintCase{"HalfWidthMarkInATable",
                 {{"assets/OutGameDataStore.json",
                   Asset("OutGameDataStore",
                         "    \"questList\": [{\"id\": 1, \"quest\": 1, \"episode\": 1,\n"
                         "      \"title\": \"灯台!\"}]")}},
                 "assets/OutGameDataStore.json:5: warning: half-width \"!\" in the Japanese text \"灯台!\"",
                 1},  // its quest's scene is missing too
        LintCase{"HalfWidthMarkInAMacro",
                 {{"macros/talk.txt", "; なぜ? (a note)\n【ミナト】\nだれ?\n"}},
                 "macros/talk.txt:3: warning: half-width \"?\" in the Japanese text \"だれ?\"",
                 0},
        LintCase{"ItemIdSaidTwice",
                 {{"assets/ItemDataStore.json",
                   "{\n  \"type\": \"ItemDataStore\",\n  \"fields\": {\n    \"items\": [\n"
                   "      {\"id\": 1, \"itemName\": \"ロープ\", \"fileName\": \"rope\"},\n"
                   "      {\"id\": 1, \"itemName\": \"フック\", \"fileName\": \"hook\"}\n    ]\n  }\n}\n"}},
                 "assets/ItemDataStore.json:6: error: item id \"1\" is said again (first at line 5)"},
        LintCase{"StringKeySaidTwice",
                 {{"assets/StringDataStore.json", kStrings},
                  {"strings.csv", kStringRows + "つづき,Continue,继续\r\nはじめる,Begin,开始\r\n"}},
                 "strings.csv:4: error: string key \"はじめる\" is said again (first at strings.csv:2)"},
        LintCase{"StringTableWithLineFeedsAlone",
                 {{"assets/StringDataStore.json", kStrings},
                  {"strings.csv", kStringRows + "つづき,Continue,继续\nもどる,Back,返回\r\n"}},
                 "strings.csv:3: error: the line ends in LF alone"},
        LintCase{"StringTableWithoutALanguagesColumn",
                 {{"assets/StringDataStore.json", kStrings},
                  {"strings.csv", "japaneseText,englishText\r\nはじめる,Start\r\n"}},
                 "strings.csv:1: error: the string table has no column chineseText"},
        LintCase{
            "LocalizedLabelWithoutStringRow",
            {{"assets/StringDataStore.json", kStrings},
             {"strings.csv", kStringRows},
             {"scenes/Start.json",
              Scene("{\"type\": \"LocalizeText\", \"useLocalize\": true,\n \"text\": \"つづきから\"},\n"
                    "{\"type\": \"SceneLoadButton\", \"scene\": \"Start\"}")}},
            "scenes/Start.json:8: error: label \"つづきから\" is marked useLocalize but the string table"},
        LintCase{"FontNotFound",
                 {{"assets/StringDataStore.json",
                   Asset("StringDataStore",
                         "    \"stringCSV\": \"strings.csv\",\n    \"englishFont\": \"fonts/none.ttf\"")},
                  {"strings.csv", kStringRows}},
                 "assets/StringDataStore.json:5: error: englishFont \"fonts/none.ttf\" not found"},
        LintCase{"RecipeItemNotInTheCatalogue",
                 {{"assets/ItemDataStore.json",
                   "{\n  \"type\": \"ItemDataStore\",\n  \"fields\": {\n    \"items\": [\n"
                   "      {\"id\": 1, \"itemName\": \"ロープ\", \"fileName\": \"rope\"},\n"
                   "      {\"id\": 2, \"itemName\": \"鉤縄\", \"fileName\": \"hook\",\n"
                   "       \"itemCompostionInfos\": [{\"itemA\": \"ロープ\", \"itemB\": \"フック\"}]}\n    "
                   "]\n  }\n}\n"}},
                 "assets/ItemDataStore.json:7: error: item \"フック\" is not in the item catalogue"},
        LintCase{
            "MacroItemNotInTheCatalogue",
            {{"assets/ItemDataStore.json", kItems},
             {"macros/talk.txt", "【ミナト】\nこれだ。\n\n[itemget target=梯子]\n【ミナト】\n梯子だ。\n"}},
            "macros/talk.txt:4: error: item \"梯子\" is not in the item catalogue"},
        LintCase{
            "HintOfNoQuest",
            {{"assets/OutGameDataStore.json",
              Asset("OutGameDataStore", "    \"questList\": [{\"id\": 1, \"quest\": 1, \"episode\": 1}]")},
             {"assets/HintDataStore.json",
              Asset("HintDataStore",
                    "    \"hintData\": [\n      {\"id\": 7, \"章\": 1, \"エピソード\": 2, "
                    "\"番号\": \"1\", \"url\": \"http://localhost/hint\"}\n    ]")}},
            "assets/HintDataStore.json:5: error: hint 7 belongs to chapter 1 episode 2, which no quest"},
        // A shipped page is looked for in each language's folder.
        LintCase{
            "HintPageMissingInALanguage",
            {{"assets/HintDataStore.json",
              Asset("HintDataStore",
                    "    \"hintData\": [\n      {\"id\": 7, \"章\": 1, \"エピソード\": 1, "
                    "\"番号\": \"1\", \"url\": \"1-1/1.html\"}\n    ]")},
             {"hints/ja/1-1/1.html", "<p>ヒント</p>"},
             {"hints/zh/1-1/1.html", "<p>提示</p>"}},
            "assets/HintDataStore.json:5: error: hint 7's page hints/en/1-1/1.html cannot be opened: there "
            "is no such page"},
        LintCase{
            "HintPageOutsideItsFolder",
            {{"assets/HintDataStore.json",
              Asset("HintDataStore",
                    "    \"hintData\": [\n      {\"id\": 7, \"章\": 1, \"エピソード\": 1, "
                    "\"番号\": \"1\", \"url\": \"../../strings.csv\"}\n    ]")}},
            "assets/HintDataStore.json:5: error: hint 7's page \"../../strings.csv\" is refused: the path "
            "has an empty, '.' or '..' part"},
        // The episode after the last quest is the finished game's; the one after that is nobody's.
        LintCase{
            "HomeCommentPastTheFinishedGame",
            {{"assets/OutGameDataStore.json",
              Asset("OutGameDataStore", "    \"questList\": [{\"id\": 1, \"quest\": 1, \"episode\": 1}]")},
             {"assets/HomeCharacterDataStore.json",
              Asset("HomeCharacterDataStore",
                    "    \"homeCharacterCommentVOs\": [\n"
                    "      {\"章\": 1, \"開始エピソード\": 2, \"終了エピソード\": 2, \"キャラクター\": "
                    "\"ミナト\"},\n"
                    "      {\"章\": 1, \"開始エピソード\": 3, \"終了エピソード\": 3, \"キャラクター\": "
                    "\"ミナト\"}\n"
                    "    ]")}},
            "assets/HomeCharacterDataStore.json:6: error: home comment 2 is for chapter 1 episodes 3-3, "
            "where "
            "the quest table"},
        LintCase{
            "ProductTheStoreDoesNotSell",
            {{"settings/store.json",
              "{\"products\": [\n  {\"id\": \"gem.10\", \"type\": \"Consumable\", \"price\": \"120\"}]}\n"},
             {"scenes/Start.json", Scene("{\"type\": \"Image\"},\n{\"type\": \"StoreProductRowView\",\n "
                                         "\"productIcons\": [{\"productID\": \"gem.100\"}]}")}},
            "scenes/Start.json:9: error: product \"gem.100\" is not sold by the store"},
        LintCase{
            "HomeCommentWithoutFacePicture",
            {{"assets/ADVSpriteDataStore.json",
              Asset("ADVSpriteDataStore",
                    "    \"bodySpriteList\": [{\"character\": \"ミナト\"}],\n"
                    "    \"characterEntities\": [{\"character\": \"ミナト\",\n"
                    "      \"characterBodyPostion\": {\"character\": \"ミナト\"},\n"
                    "      \"characterFacePostion\": {\"character\": \"ミナト\"}}]")},
             {"assets/HomeCharacterDataStore.json",
              Asset("HomeCharacterDataStore",
                    "    \"homeCharacterCommentVOs\": [\n"
                    "      {\"章\": 1, \"開始エピソード\": 1, \"終了エピソード\": 1, \"キャラクター\": "
                    "\"ミナト\",\n"
                    "       \"表情\": \"笑顔\", \"コメント\": \"やあ\"}\n    ]")}},
            "assets/HomeCharacterDataStore.json:6: error: home comment 1: ミナト has no face picture for "
            "\"笑顔\""},
        // Reading on after a failure must not build such a template again at every level.
        LintCase{"TemplateThatHoldsItselfTwice",
                 {{"templates/Loop.json",
                   "{\"name\": \"Loop\", \"children\": [{\"template\": \"templates/Loop\"}, {\"template\": "
                   "\"templates/Loop\"}]}\n"}},
                 "templates/Loop.json:1: error: Loop: objects nest too deeply"},
        LintCase{"ItemWithoutPicture",
                 {{"assets/ItemDataStore.json", kItems}},
                 "assets/ItemDataStore.json:5: warning: item 1 (ロープ) has no picture",
                 0},
        // A row of an asset made from a sheet is named by the sheet's line too.
        LintCase{"SheetRowOfAProblem",
                 {{"assets/ItemDataStore.json", kItems},
                  {"sheets/ItemDataStore.csv",
                   "id,itemName,fileName,合成1,合成2,itemDescription\r\n1,ロープ,rope,0,0,\r\n2,フック,hook,"
                   "0,0,"}},
                 "assets/ItemDataStore.json:6: warning: sheets/ItemDataStore.csv:3: item 2 (フック) has no "
                 "picture",
                 0},
        LintCase{"QuestWithoutHints",
                 WithQuest({{"assets/HintDataStore.json", Asset("HintDataStore", "    \"hintData\": []")}}),
                 "assets/OutGameDataStore.json:5: warning: quest 1 (chapter 1 episode 1) has no hints", 0},
        LintCase{"QuestWithoutHomeComment",
                 WithQuest({{"assets/HomeCharacterDataStore.json",
                             Asset("HomeCharacterDataStore", "    \"homeCharacterCommentVOs\": []")}}),
                 "assets/OutGameDataStore.json:5: warning: quest 1 (chapter 1 episode 1) has no home comment",
                 0},
        LintCase{"QuestWithoutStageTitle",
                 WithQuest({{"assets/GameSceneDataStore.json",
                             Asset("GameSceneDataStore",
                                   "    \"escapeSceneObjects\": [{\"orvoSceneObject\": {\"_sceneName\": "
                                   "\"Start\"}, \"stageTitle\": \"玄関\"}]")}}),
                 "assets/OutGameDataStore.json:5: warning: quest 1 (chapter 1 episode 1) has no stage title",
                 0},
        LintCase{"MacroCharacterWithoutStageEntry",
                 {{"assets/ADVSpriteDataStore.json", Asset("ADVSpriteDataStore", "")},
                  {"macros/talk.txt", "【アカリ】\nまず。\n\n[アカリ 出 通常服 微笑]\n【アカリ】\nやあ。\n"}},
                 "macros/talk.txt:4: warning: アカリ has no stage entry",
                 0}),
    Describe);

// Reads the content folder of the source tree in place. The ToolFolder is here only to run the
// tool, and nothing is written into the sample game.
TEST(Lint, TheSampleGameLintsClean) {
    ToolFolder folder;
    ToolRun run = folder.Tool("lint --content " + (fs::path(GH_SOURCE_DIR) / "content").string());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // Needed beside the exit code, because warnings alone would still exit with 0. The exit code
    // in turn is needed here, because this text would also be found inside "10 errors, 0
    // warnings".
    EXPECT_NE(run.out.find("0 errors, 0 warnings\n"), std::string::npos) << run.out;
}

// Plants faults whose right order differs from the order of their messages, then compares where
// each report stands in the output.
TEST(Lint, ReportsAreSortedByFileThenLine) {
    ToolFolder folder;
    // The clean game has to be written first: the next write replaces its build list.
    for (const auto& [path, text] : kClean) folder.Write("content/" + path, text);
    folder.Write("content/settings/build.json", "{\"scenes\": [\"Start\", \"Zed\",\n \"Alpha\"]}\n");
    // The build list does not name this scene, yet its fault is expected, so scene files are
    // checked whether or not the game loads them. Its path sorts before settings/build.json,
    // because "sc" comes before "se".
    folder.Write("content/scenes/B.json", Scene("{\"type\": \"NoSuchPart\"}"));
    ToolRun run = folder.Tool("lint --content " + folder.content().string());
    EXPECT_EQ(run.exitCode, 1);
    size_t b = run.out.find("scenes/B.json:"), z = run.out.find("settings/build.json:1:"),
           a = run.out.find("settings/build.json:2:");
    ASSERT_NE(b, std::string::npos) << run.out;
    ASSERT_NE(z, std::string::npos) << run.out;
    ASSERT_NE(a, std::string::npos) << run.out;
    EXPECT_LT(b, z);
    EXPECT_LT(z, a);
    // Two missing scenes and one unknown component make three. The number also shows that a scene
    // outside the build list gives no report of its own for that.
    EXPECT_NE(run.out.find("3 errors, 0 warnings\n"), std::string::npos) << run.out;
}

}  // namespace

// An author fixes a whole content folder from one run: every fault of every file is reported,
// the next field, component and object read on after each.
TEST(Lint, ReportsEveryFaultOfEveryFileInOneRun) {
    ToolFolder folder;
    const fs::path sample = fs::path(GH_SOURCE_DIR) / "content";
    // Works on a copy, so the faults never reach the source tree. The sample game lints clean in
    // the test above, which makes the planted faults the cause of what is reported here. The
    // options let the copy go into a content folder that exists already.
    fs::copy(sample, folder.content(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Each fault planted, with the report line it should give: its file, its line and its reason.
    std::vector<std::string> wanted;
    // Replaces the first place where `from` stands in the file by `to`, and notes one wanted
    // report per reason, each at the line where `from` begins. Several reasons share that line, so
    // the fields they speak of must stand on it. Neither `from` nor `to` may hold a line break, or
    // lines noted earlier for the same file would no longer be right.
    auto plant = [&](const std::string& file, const std::string& from, const std::string& to,
                     const std::vector<std::string>& reasons) {
        // Reads the file as earlier calls left it, so several faults can gather in one file.
        std::string text = folder.Read("content/" + file);
        size_t at = text.find(from);
        // Stops the test's later steps from relying on a fault that was never planted, and names
        // the text that is gone when the sample game has been edited. The ASSERT leaves only this
        // lambda; the other faults are still planted and checked.
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
        // `replace` changes `text` itself and returns it, so the search and the line count above
        // have to come first.
        folder.Write("content/" + file, text.replace(at, from.size(), to));
        for (const std::string& reason : reasons)
            wanted.push_back(file + ":" + std::to_string(line) + ": error: " + reason);
    };
    // Three in one file: two fields of one component, and a reference of another object.
    plant("scenes/1_1_Lighthouse.json",
          "\"EventType\": \"フラグイベント\", \"EventExecuteTiming\": \"クリックされた時\"",
          "\"EventType\": \"旗イベント\", \"EventExecuteTiming\": \"クリック\"",
          {"EventType: unknown enumerator \"旗イベント\"",
           "EventExecuteTiming: unknown enumerator \"クリック\""});
    // Puts "Nobody" in front of the name that the first chainEvent refers to, so a reference to
    // "X" becomes one to "NobodyX", which is expected to match no object. It sits in the same file
    // as the two wrong enumerators and shows that reading goes on after them.
    plant("scenes/1_1_Lighthouse.json", "\"chainEvent\": {\"ref\": \"", "\"chainEvent\": {\"ref\": \"Nobody",
          {"chainEvent: dangling reference"});
    // One changed letter group in a field name, on the line where the component begins. The reason
    // starts with the object's name, so the report must say which object holds the camera.
    plant("scenes/Splash.json", "{\"type\": \"Camera\", \"backgroundColor\"",
          "{\"type\": \"Camera\", \"backgroundColour\"", {"Main Camera: backgroundColour: unknown field"});
    // Puts the fault in a template, and the report is wanted at the template's own file and line,
    // not only where a scene uses it.
    plant("templates/ItemCell.json", "{\"type\": \"Button\"}", "{\"type\": \"Buttom\"}",
          {"ItemCell: Buttom: unknown component type"});
    plant("assets/HintDataStore.json", "\"章\": 1,", "\"章\": \"one\",",
          {"sheets/HintDataStore.csv:2: hintData[0].章: expected a whole number"});

    // A single run after the last fault is planted; running once per fault would not show that
    // lint carries on after a failure.
    ToolRun run = folder.Tool("lint --content " + folder.content().string());
    EXPECT_EQ(run.exitCode, 1);
    for (const std::string& expected : wanted) {
        // 9 is the length of ": error: ". The wanted text is cut behind it into file, line and
        // severity, which must begin the report, and the reason, which may follow later. Between
        // them lint may name the object, as in "scenes/Start.json:8: error: Canvas/Go: colour".
        const size_t colon = expected.find(": error: ") + 9;
        bool found = false;
        // The output is read again from its start for each wanted report, so the order of the
        // faults above does not matter.
        std::istringstream lines(run.out);
        // Both halves have to be in the same line; the right place with another reason, or the
        // reason at another line, does not count.
        for (std::string line; std::getline(lines, line);)
            found |= line.starts_with(expected.substr(0, colon)) &&
                     line.find(expected.substr(colon)) != std::string::npos;
        // EXPECT rather than ASSERT, so one run of the test lists each report that is missing.
        EXPECT_TRUE(found) << "wanted: " << expected << "\ngot:\n" << run.out;
    }
}
