/*
 * Checks the conversion between UTC seconds and local time under several TZ values, the override
 * of the current time, and the form and uniqueness of identifiers. The clock tests share
 * process-wide state, the TZ variable and the clock's overrides, so their fixture saves the zone
 * before each test and afterwards restores it and runs the engine's resets. The identifier tests
 * need no fixture; they collect identifiers in a set, where a repeat shows as a smaller size.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Uuid.h"

using gh::DeviceClock;
using gh::LocalDateTime;

namespace {

class DeviceClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The text is copied because a later setenv may invalidate the pointer that getenv gave.
        if (tz) saved_ = tz;
        // Kept apart from the text, since a TZ set to nothing differs from one that is not set,
        // and TearDown must restore the right one.
        hadZone_ = tz != nullptr;
    }
    void TearDown() override {
        if (hadZone_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        gh::StaticResets::RunAll();
    }
    // The C library works from the zone it last took in, so tzset must follow the change of the
    // variable.
    static void Zone(const char* tz) {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }

  private:
    std::string saved_;
    bool hadZone_ = false;
};

TEST_F(DeviceClockTest, ConvertsBetweenUtcSecondsAndLocalTimeInTheZoneOfTz) {
    struct Case {
        const char* zone;
        double utc;
        LocalDateTime local;
        int offset;
    };
    // A POSIX zone counts hours west as positive, so JST-9 is nine hours ahead of UTC.
    // 1700000000.25 is 22:13:20.25 on 14 November in UTC and 07:13:20.25 the next day there. Half
    // a second before 1970 must round down to 08:59:59 plus 500000 microseconds, not to a negative
    // fraction. The two EST5EDT rows are both noon in UTC, one in winter and one in summer time.
    const Case cases[] = {
        {"JST-9", 0, {1970, 1, 1, 9, 0, 0, 0}, 9 * 3600},
        {"JST-9", 1700000000.25, {2023, 11, 15, 7, 13, 20, 250000}, 9 * 3600},
        {"JST-9", -0.5, {1970, 1, 1, 8, 59, 59, 500000}, 9 * 3600},
        {"JST-9", -62135596800.0 - 9 * 3600, {1, 1, 1, 0, 0, 0, 0}, 9 * 3600},
        {"EST5EDT,M3.2.0,M11.1.0", 1610712000, {2021, 1, 15, 7, 0, 0, 0}, -5 * 3600},
        {"EST5EDT,M3.2.0,M11.1.0", 1626350400, {2021, 7, 15, 8, 0, 0, 0}, -4 * 3600},
        {"UTC0", 951782400, {2000, 2, 29, 0, 0, 0, 0}, 0},
        {"JST-9", 4102444800.75 - 9 * 3600, {2100, 1, 1, 0, 0, 0, 750000}, 9 * 3600},
    };
    // The same on a platform whose seconds end in 1901 and 2038 (a 32-bit time_t, as in the
    // browser build): the dates beyond still convert, in the zone of the nearest end.
    for (bool narrow : {false, true}) {
        // The wide pass comes first because the narrow range stays set for the rest of the test.
        if (narrow) DeviceClock::SetPlatformRangeForTests(std::make_pair(-2147483648.0, 2147483647.0));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.utc) + (narrow ? " on 32 bits" : ""));
            Zone(c.zone);
            EXPECT_EQ(DeviceClock::ToLocal(c.utc), c.local);
            EXPECT_DOUBLE_EQ(DeviceClock::FromLocal(c.local), c.utc);
            if (!narrow) {
                EXPECT_EQ(DeviceClock::UtcOffsetSeconds(c.utc), c.offset);
            }
        }
    }
}

TEST_F(DeviceClockTest, NowCanBeFixedForTests) {
    Zone("JST-9");
    DeviceClock::SetNowOverride(86400.0 * 365);
    EXPECT_EQ(DeviceClock::NowUtcSeconds(), 86400.0 * 365);
    // 1970 has 365 days, so the fixed time is midnight UTC on 1 January 1971, 09:00 in this zone.
    EXPECT_EQ(DeviceClock::NowLocal(), (LocalDateTime{1971, 1, 1, 9, 0, 0, 0}));

    gh::StaticResets::RunAll();
    double real = static_cast<double>(std::time(nullptr));
    EXPECT_NEAR(DeviceClock::NowUtcSeconds(), real, 5.0);
}

TEST(Uuid, IsRandomVersion4TextOf36Characters) {
    // The 4 is the version digit, and 8, 9, a or b carries the variant in its top two bits.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        std::string id = gh::Uuid::NewText();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 500u);
}

// Identifiers come from a generator seeded once: a forked child and every thread must draw their
// own, never the sequence the parent or another thread goes on with.
TEST(Uuid, ForkedChildrenAndThreadsDrawTheirOwnIdentifiers) {
    gh::Uuid::NewText();  // the parent's generator is seeded before the fork
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string id = gh::Uuid::NewText();
        _exit(::write(pipe[1], id.data(), id.size()) == static_cast<ssize_t>(id.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    char text[36];
    // The parent has closed its own write end by now, so a child that dies without writing gives
    // an end of file here instead of a read that never returns.
    ssize_t got = ::read(pipe[0], text, sizeof text);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(got, 36);
    std::set<std::string> seen{std::string(text, 36), gh::Uuid::NewText()};
    EXPECT_EQ(seen.size(), 2u) << "the child went on with the parent's sequence";

    std::vector<std::string> drawn(8);
    std::vector<std::thread> threads;
    // The vector has its full size before the threads start, so each writes to an element of its
    // own and needs no lock.
    for (auto& id : drawn) threads.emplace_back([&id] { id = gh::Uuid::NewText(); });
    for (auto& t : threads) t.join();
    seen.insert(drawn.begin(), drawn.end());
    // The child's, the parent's and eight from threads make ten.
    EXPECT_EQ(seen.size(), 10u);
}

}  // namespace
