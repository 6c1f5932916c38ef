/*
 * Runs the macro subcommand of the tool as a separate process on files written to a test folder,
 * and checks its exit code, output and error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/data/tool/ToolProcess.h"

namespace {

TEST(MacroTool, PrintsTheCutsAsJsonWithNumbersKeptAndFailsWithTheParsersMessage) {
    tooltest::ToolFolder f;
    // The leading comment uses up number 0, so the first printed cut is number 1.
    const std::string good = f.Write(
        "good.txt", ";注\n\n【アカリ】\n[アカリ 出 time=400 通常服 笑顔]\nいらっしゃい\n\n\n[bgm stop]\n\n");
    auto run = f.Tool("macro " + good);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The ordered JSON type keeps keys as printed, so the text comparison below also fixes their
    // order.
    auto cuts = nlohmann::ordered_json::parse(run.out);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(
        cuts[0].dump(),
        R"({"Number":1,"WindowCharacterName":"アカリ","WindowText":"いらっしゃい","Commands":[)"
        R"({"CommandType":"CARACTER","CommandValue":"アカリ","CommandValues":[)"
        R"({"CommandValueType":"APPEAR","Value":""},{"CommandValueType":"TIME","Value":"400"},)"
        R"({"CommandValueType":"SET_COSTUME","Value":"通常服"},{"CommandValueType":"SET_FACE","Value":"笑顔"}]}]})");
    EXPECT_EQ(cuts[1]["Number"], 3) << "the empty set between them used up number 2";
    EXPECT_EQ(cuts[1]["Commands"][0]["CommandType"], "BGM");

    // The good cut before the fault must not be printed: output stays empty.
    auto bad = f.Tool("macro " + f.Write("bad.txt", "ok\n\n[bg   file=a]\n\n"));
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "glassharbor-tool macro: 想定されていない形式です:\n");

    // A missing file argument exits with 2, a fault in the macro with 1.
    EXPECT_EQ(f.Tool("macro").exitCode, 2);
    auto help = f.Tool("macro --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: glassharbor-tool macro FILE"), std::string::npos);
}

}  // namespace
