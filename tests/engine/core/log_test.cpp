/*
 * Checks how the log treats line breaks inside a message, repeated messages and a flood of lines,
 * by reading back the lines it keeps in memory.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Harness.h"

namespace {
// Counts lines, not occurrences: each comparison adds 0 or 1.
size_t LinesContaining(const std::string& fragment) {
    size_t n = 0;
    for (const auto& line : gh::Log::Lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
}
}  // namespace

TEST(Log, ALineBreakInAValueCannotForgeALine) {
    gh::test::Harness h;
    gh::Log::Info("refused link: https://x.example/\n[error] forged\rline");
    ASSERT_EQ(h.Logs().size(), 1u);
    EXPECT_EQ(h.Logs()[0].text, "refused link: https://x.example/\\n[error] forged\\rline");
}

TEST(Log, RepeatsTakingTurnsAreFoldedAndCounted) {
    gh::test::Harness h;
    for (int frame = 0; frame < 100; ++frame) {
        gh::Log::Error("door failed");
        gh::Log::Error("lamp failed");
    }
    gh::Log::Warning("door failed");  // another level is another line
    gh::Log::Flush();
    // The 100 errors become one written line and one count of the 99 others; the warning is the
    // third line.
    EXPECT_EQ(LinesContaining("door failed"), 3u);
    EXPECT_TRUE(h.Logged("door failed \u2026 repeated 99 times"));
    EXPECT_TRUE(h.Logged("lamp failed \u2026 repeated 99 times"));
    gh::Log::Error("door failed");
    EXPECT_EQ(LinesContaining("door failed"), 4u) << "after its count, a line is written afresh";
}

TEST(Log, MemoryKeepsABoundedTailOfTheNewestLines) {
    gh::test::Harness h;
    for (int i = 0; i < 50000; ++i) gh::Log::Info("line " + std::to_string(i));
    // The exact size is left open: between 10000 and 20000 of the 50000 lines may remain, as long
    // as the newest is among them.
    EXPECT_LE(h.Logs().size(), 20000u);
    EXPECT_GE(h.Logs().size(), 10000u);
    EXPECT_EQ(h.Logs().back().text, "line 49999");
    EXPECT_FALSE(h.Logged("line 0"));
}
