/*
 * Checks that a coverage record names components by the file and line they were written at. The
 * line finder, which maps JSON Pointers to lines in text with comments, is tested by itself first.
 * Then a room and a template are loaded, some components are reported as reached, and the text of
 * the record is compared. Recording must start before the scene is loaded, since the places are
 * noted during loading.
 */
#include "engine/scene/Coverage.h"

#include <gtest/gtest.h>

#include "engine/scene/ContentLines.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/Harness.h"

namespace {

// One text to search, a JSON Pointer into it and the line expected, counted from 1.
struct LinesCase {
    const char* name;
    std::string text;
    std::string pointer;
    int line;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name << " (" << c.pointer << ')'; }

class ContentLinesOf : public testing::TestWithParam<LinesCase> {};

TEST_P(ContentLinesOf, FindsTheLineAValueStartsAt) {
    auto lines = gh::ContentLines(GetParam().text);
    ASSERT_TRUE(lines.contains(GetParam().pointer)) << GetParam().pointer;
    EXPECT_EQ(lines.at(GetParam().pointer), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ContentLinesOf,
    testing::Values(LinesCase{"ArrayElements", "{\"a\": [1,\n 2,\n {\"b\": \"x\"}]}", "/a/2/b", 3},
                    LinesCase{"CommentsWithBrackets", "// x {\n/* {\n[ */ {\"k\":\n \"v\"}", "/k", 3},
                    LinesCase{"TheWholeText", "// x {\n/* {\n[ */ {\"k\":\n \"v\"}", "", 3},
                    LinesCase{"BracketsAndQuotesInStrings", "{\"s\": \"a\\\"{[\",\n \"t\": 1}", "/t", 2},
                    LinesCase{"KeysAreEscapedAsPointers", "{\"a/b\": {\"~c\":\n 0}}", "/a~1b/~0c", 1},
                    LinesCase{"AMemberIsAtItsKey", "{\"a\":\n\n [1]}", "/a", 1},
                    LinesCase{"EscapedKeysDecoded", "{\"\\u3042\\n\":\n 0}", "/あ\n", 1},
                    LinesCase{"JapaneseKeys", "[{\"コマンド\": \"TEXT\",\n \"選択肢1\": \"行く\"}]",
                              "/0/選択肢1", 2}),
    [](const testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

class CoverageRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        h.Write("scenes/Room.json",
                "// a room: { braces in a comment\n"
                "{\"objects\": [\n"
                "  {\"name\": \"Canvas\", \"rect\": {\"size\": [1080, 1920]}, \"components\": [\n"
                "      {\"type\": \"Canvas\"}], \"children\": [\n"
                "    {\"name\": \"Door\", \"rect\": {\"size\": [100, 100]}, \"components\": [\n"
                "        {\"type\": \"Image\"},\n"
                "        {\"type\": \"Button\"}]},\n"
                "    {\"template\": \"templates/Part\", \"name\": \"Part\"}]}\n"
                "]}\n");
        h.Write("templates/Part.json",
                "{\"name\": \"Part\", \"rect\": {\"size\": [10, 10]}, \"components\": [\n"
                "    {\"type\": \"Image\"}]}\n");
    }
    // The record is static and would otherwise carry over into the next test.
    void TearDown() override { gh::Coverage::Reset(); }

    gh::test::Harness h;
};

TEST_F(CoverageRecord, NamesComponentsByTheFileAndLineTheyAreWrittenAt) {
    gh::Coverage::Start();
    h.Load("Room");
    gh::Coverage::Reached("event", *h.FindPath("Canvas/Door")->GetComponent<gh::Button>());
    // A template's parts are named in the template, placed in a scene or made at run time.
    gh::Coverage::Reached("dialog", *h.FindPath("Canvas/Part")->GetComponent<gh::Image>());
    gh::GameObject* made =
        gh::Instantiate(*gh::Template::Load("templates/Part"), h.FindPath("Canvas")->transform());
    gh::Coverage::Reached("dialog", *made->GetComponent<gh::Image>());
    // A component added this way has no written place, so it leaves no line in the record.
    gh::Coverage::Reached("event", *h.FindPath("Canvas/Door")->AddComponent<gh::Image>());  // made by code
    gh::Coverage::ReachedAt("row", "scenes/Room.json", "/objects/0/children/0");

    std::string text = gh::Coverage::Text();
    EXPECT_EQ(text.substr(0, text.find('\n')), "# glassharbor coverage 1");
    // Cuts off the heading up to the end of its "# content " line. The rest comes in alphabetical
    // order, not call order, and the two Part images share one line because both come from the
    // template.
    std::string body = text.substr(text.find('\n', text.find("# content ")) + 1);
    EXPECT_EQ(body,
              "dialog templates/Part.json:2\n"
              "event scenes/Room.json:7\n"
              "row scenes/Room.json:5\n");
}

TEST_F(CoverageRecord, KeepsNothingWhileOff) {
    h.Load("Room");
    gh::Coverage::Start();  // too late for the scene's places
    gh::Coverage::Reached("event", *h.FindPath("Canvas/Door")->GetComponent<gh::Button>());
    // Reset also turns recording off, so the cut reported next is dropped and does not appear
    // after the second Start.
    gh::Coverage::Reset();
    gh::Coverage::ReachedLine("cut", "macros/a.txt", 3);
    gh::Coverage::Start();
    std::string text = gh::Coverage::Text();
    EXPECT_EQ(text.find("event"), std::string::npos) << text;
    EXPECT_EQ(text.find("cut"), std::string::npos) << text;
}

}  // namespace
