#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

std::string Row(const std::string& command, const std::string& value) {
    return "      {\"コマンド\": \"" + command + "\", \"値1\": \"" + value + "\"}";
}

const std::string kItems =
    "{\n  \"type\": \"ItemDataStore\",\n  \"fields\": {\n    \"items\": [\n"
    "      {\"id\": 1, \"itemName\": \"ロープ\", \"fileName\": \"rope\"},\n"
    "      {\"id\": 2, \"itemName\": \"フック\", \"fileName\": \"hook\"}\n"
    "    ]\n  }\n}\n";

struct LintCase {
    const char* name;
    std::map<std::string, std::string> files;  // over the clean game's
    std::string expected;                      // a line of the report, or its start
    int exitCode = 1;
};

std::string Describe(const testing::TestParamInfo<LintCase>& info) { return info.param.name; }
void PrintTo(const LintCase& c, std::ostream* out) { *out << c.name; }

class LintFaults : public testing::TestWithParam<LintCase> {};

TEST_P(LintFaults, AreReportedAtTheirFileAndLine) {
    const LintCase& c = GetParam();
    ToolFolder folder;
    std::map<std::string, std::string> files = kClean;
    for (const auto& [path, text] : c.files) files[path] = text;
    for (const auto& [path, text] : files) folder.Write("content/" + path, text);
    ToolRun run = folder.Tool("lint --content " + folder.content().string());
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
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
            "sheets/ItemDataStore.csv:3: error: assets/ItemDataStore.json is not what this sheet imports"}),
    Describe);

TEST(Lint, TheSampleGameLintsClean) {
    ToolFolder folder;
    ToolRun run = folder.Tool("lint --content " + (fs::path(GH_SOURCE_DIR) / "content").string());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("0 errors, 0 warnings\n"), std::string::npos) << run.out;
}

TEST(Lint, ReportsAreSortedByFileThenLine) {
    ToolFolder folder;
    for (const auto& [path, text] : kClean) folder.Write("content/" + path, text);
    folder.Write("content/settings/build.json", "{\"scenes\": [\"Start\", \"Zed\",\n \"Alpha\"]}\n");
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
    EXPECT_NE(run.out.find("3 errors, 0 warnings\n"), std::string::npos) << run.out;
}

}  // namespace
