/*
 * Checks that ParseJson refuses text nested deeper than the limit set in JsonDepth. One test sets
 * a small limit and tries texts where brackets in strings and comments could mislead a count. The
 * other keeps the default limit and looks at the error's wording and position.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonDepth.h"
#include "tests/support/Harness.h"

namespace {

std::string Nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

}  // namespace

// The depth the reader counts is the parser's own: marks inside texts and comments are no
// nesting, and a comment ends where the parser ends it.
TEST(JsonDepth, ATextDeeperThanTheLimitIsRefusedAsTheParserWouldNestIt) {
    gh::test::Harness h;
    gh::JsonDepth::SetLimit(3);
    struct Case {
        const char* text;
        bool read;
    };
    const Case cases[] = {
        {"[[[]]]", true},
        {"[[[[]]]]", false},
        {R"({"a": {"b": [1]}})", true},
        {R"({"a": {"b": [{}]}})", false},
        {"[[], [[]], {}, [[1], [2]]]", true},  // wide is not deep
        {R"(["[[[[", "{{{{"])", true},
        {R"(["\"[[[[", "\\", [[]]])", true},
        {"[// [[[[\n1]", true},
        {"[/* [[[[ */ 1]", true},
        {"[/* * / [[[[ **/ 1]", true},
        {"[// a line comment ends at a carriage return too\r[[[]]]]", false},
        {"[1, /* ] */ [[[]]]]", false},
    };
    for (const Case& c : cases) {
        // With exceptions off a refusal comes back as a discarded value. Text that is accepted
        // must also give the same value as the library's own parser.
        auto got = gh::ParseJson(c.text, nullptr, /*allowExceptions=*/false, /*ignoreComments=*/true);
        EXPECT_EQ(!got.is_discarded(), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(got, nlohmann::ordered_json::parse(c.text, nullptr, true, true)) << c.text;
        }
    }
}

TEST(JsonDepth, TheRefusalIsTheParsersErrorAtTheLineAndColumnOfTheOpeningTooMany) {
    gh::test::Harness h;
    EXPECT_EQ(gh::JsonDepth::Limit(), gh::JsonDepth::kDefaultLimit) << "every start begins at the default";
    EXPECT_NO_THROW(gh::ParseJson(Nested(gh::JsonDepth::kDefaultLimit)));
    try {
        gh::ParseJson<nlohmann::json>("{\"a\":\n  " + Nested(100000) + "}");
        ADD_FAILURE() << "read";
    } catch (const nlohmann::json::parse_error& e) {
        EXPECT_NE(std::string(e.what()).find("at line 2, column 514: lists and objects nest deeper than 512"),
                  std::string::npos)
            << e.what();
    }
}
