/*
 * Checks that patching a JSON text to hold a new value rewrites only the parts whose value
 * differs, so comments, spacing and key order elsewhere survive. Each table row pairs an old text
 * with the wanted value. One parameterised body patches the text, parses the result back to
 * compare values, then searches it for pieces that must remain or be gone. A separate test feeds
 * in texts that are not JSON and expects a ContentError for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ContentError.h"
#include "engine/scene/JsonTextPatch.h"

namespace {

struct PatchCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    const char* value;              // the JSON the patched text must hold
    std::vector<const char*> kept;  // pieces of the old text still there
    std::vector<const char*> gone;  // pieces that must have left
};

// GoogleTest finds this by argument-dependent lookup and shows a failing case by its text.
void PrintTo(const PatchCase& c, std::ostream* out) { *out << c.text; }

class JsonTextPatch : public ::testing::TestWithParam<PatchCase> {};

TEST_P(JsonTextPatch, RewritesOnlyWhatChanged) {
    const PatchCase& c = GetParam();
    gh::Json value = gh::Json::parse(c.value);
    std::string out = gh::PatchJsonText(c.text, value);
    // Plain nlohmann::json compares objects without regard to key order, so a value written b
    // before a equals a text with a before b. The last two arguments make parse throw on bad input
    // and skip comments.
    EXPECT_EQ(nlohmann::json::parse(out, nullptr, true, true), nlohmann::json(value)) << out;
    for (const char* piece : c.kept)
        EXPECT_NE(out.find(piece), std::string::npos) << piece << " lost:\n" << out;
    for (const char* piece : c.gone)
        EXPECT_EQ(out.find(piece), std::string::npos) << piece << " kept:\n" << out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, JsonTextPatch,
    ::testing::Values(
        PatchCase{"UnchangedTextStaysByteForByte",
                  "// head\n{\"a\": 1, /* mid */ \"b\": [1, 2]} // tail\n",
                  R"({"b": [1, 2], "a": 1})",
                  {"// head\n{\"a\": 1, /* mid */ \"b\": [1, 2]} // tail\n"},
                  {}},
        PatchCase{
            "ChangedValueKeepsItsNeighboursComments",
            "{\n  // the address\n  \"url\": \"https://sheet/edit#gid=1\",\n  \"rows\": [1, 2] // rows\n}",
            R"({"url": "https://sheet/edit#gid=1", "rows": [1, 3]})",
            {"// the address", "\"https://sheet/edit#gid=1\"", "// rows"},
            {}},
        PatchCase{"LongerAndShorterListsKeepTheirFirstItemsText",
                  "{\"a\": [{\"id\": 1} /* one */, {\"id\": 2}], \"b\": [1, 2, 3]}",
                  R"({"a": [{"id": 1}, {"id": 2}, {"id": 3, "x": "y"}], "b": [1]})",
                  {"/* one */"},
                  {}},
        PatchCase{"RemovedAndAddedKeys",
                  "{\n  \"gone\": 1, // old\n  \"stays\": \"x\",\n  \"last\": 2\n}",
                  R"({"stays": "x", "new": {"k": [1]}})",
                  {"\"stays\": \"x\""},
                  {"gone", "last"}},
        PatchCase{"CommentMarksInsideTextsAreText",
                  "{\"a\": \"// not a comment\", \"b\": \"/* nor */\", \"c\": 1}",
                  R"({"a": "// not a comment", "b": "/* nor */", "c": 2})",
                  {"\"// not a comment\""},
                  {}}),
    [](const ::testing::TestParamInfo<PatchCase>& info) { return std::string(info.param.name); });

TEST(JsonTextPatchErrors, TextThatIsNotJsonIsRefused) {
    // The brackets balance, so only the depth of 100000 lists can be the reason for refusing this
    // text.
    const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& bad : {std::string(), std::string("{\"a\": 1"), std::string("{\"a\": 1} x"),
                                   std::string("/* open {\"a\": 1}"), std::string("{\"a\" 1}"), deep})
        EXPECT_THROW(gh::PatchJsonText(bad, gh::Json::object()), gh::ContentError) << bad.substr(0, 40);
}

}  // namespace
