/*
 * Checks how the trusted date is obtained, by NTP datagrams or from an HTTP time service when
 * datagrams are unavailable, and what callers see while there is none. The component tests put
 * their settings in place, load a scene with one NtpServerDateGatter, wait until its exchange has
 * ended, and then read the date and the failure count. The order matters because the responder's
 * port is known only at run time and the exchange starts with the scene. Settings, reachability
 * and the datagram switch are set through static calls, not on the component. The remaining tests
 * cover duration texts, day changes and the parsing of settings.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "data/time/NtpServerDateGatter.h"
#include "data/time/OrvoServerUtil.h"
#include "data/time/OrvoTimeUtil.h"
#include "data/time/TrustedTimeSettings.h"
#include "engine/io/Network.h"
#include "engine/io/UdpSocket.h"
#include "engine/object/World.h"
#include "engine/task/Run.h"
#include "tests/data/import/SheetServer.h"
#include "tests/data/time/NtpResponder.h"
#include "tests/support/Harness.h"

namespace {

using gh::LocalDateTime;
using timetest::NtpResponder;

// 2020-01-01 00:00:00 UTC in NTP seconds (E1 B6 5F 80).
constexpr std::uint32_t kNtp2020 = 0xE1B65F80;
// The same instant in Unix seconds. NTP counts from 1900 and Unix from 1970, 2208988800 seconds
// apart: 3786825600 - 2208988800 = 1577836800.
constexpr double kUnix2020 = 1577836800;

// Sets the time zone for the scope's lifetime. TZ belongs to the whole process, so local times
// computed on other threads change with it.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) : old_(std::getenv("TZ") ? std::getenv("TZ") : "") {
        setenv("TZ", zone, 1);
    }
    ~ZoneScope() { setenv("TZ", old_.c_str(), 1); }

  private:
    // A copy, not the pointer from getenv, because setenv may invalidate that pointer.
    std::string old_;
};

// A scene with the trusted-time component, pointed at a responder on the loopback address.
NtpServerDateGatter* StartGatter(gh::test::Harness& h, std::uint16_t port, double waitSeconds = 3) {
    // The settings must be set before the scene loads, or the exchange would start without the
    // responder's address.
    TrustedTimeSettings settings;
    settings.ntpHost = "127.0.0.1";
    settings.ntpPort = port;
    settings.replyWaitSeconds = waitSeconds;
    TrustedTimeSettings::Set(settings);
    // Fixes the reachability, so the result does not depend on the network of the machine running
    // the test.
    gh::Network::SetOverride(gh::NetworkReachability::ReachableViaLocalAreaNetwork);
    h.Write("scenes/Time.json",
            R"({"objects": [{"name": "Time", "components": [{"type": "NtpServerDateGatter"}]}]})");
    h.Load("Time");
    return h.Find<NtpServerDateGatter>();
}

// A failed assertion here returns from this helper only; the calling test goes on to its own
// checks.
void WaitForExchange(gh::test::Harness& h, NtpServerDateGatter* gatter) {
    ASSERT_TRUE(h.FramesUntil([gatter] { return !gatter->IsExchangeRunning(); }));
    h.Frames(2);
}

}  // namespace

TEST(TrustedTime, TheReplysTransmitTimeIsTheDateInTheLocalZone) {
    struct Case {
        const char* zone;
        LocalDateTime local;
    };
    // Midnight UTC is 09:00 in Tokyo (UTC+9) and 19:00 of the previous day, month and year in New
    // York (UTC-5), so the second case also carries through every date field.
    for (const Case& c : {Case{"Asia/Tokyo", {2020, 1, 1, 9, 0, 0, 0}},
                          Case{"America/New_York", {2019, 12, 31, 19, 0, 0, 0}}}) {
        // Declared first, so the zone is set before the component starts and is restored only
        // after harness and responder are gone.
        ZoneScope zone(c.zone);
        gh::test::Harness h;
        NtpResponder server(NtpResponder::Reply(kNtp2020, 0));
        NtpServerDateGatter* gatter = StartGatter(h, server.port());
        EXPECT_TRUE(h.Logged("Thread is started."));
        WaitForExchange(h, gatter);
        EXPECT_EQ(server.requests(), 1) << "one exchange per start";
        EXPECT_TRUE(gatter->HasTrustedDate());
        // ntpDate keeps the moment the server sent and can be compared exactly. CurrentDate runs
        // on from it, hence the tolerance below.
        EXPECT_EQ(gatter->ntpDate, c.local) << c.zone;
        DateTimeEntity now = gatter->CurrentDate();
        EXPECT_EQ(now.DateTimeState, DateTimeState::CONTAINS);
        EXPECT_NEAR(OrvoTimeUtil().GetTimeStampFromDataTime(now.Date), kUnix2020, 0.1);
        EXPECT_EQ(gatter->errorDataTimeCount, 0);
    }
}

TEST(TrustedTime, TheFractionCountsInMillisecondsOverTwoToTheThirtyTwoMinusOne) {
    struct Case {
        std::uint32_t fraction;
        int microsecond;
    };
    // Half the range gives 500000 microseconds. The full range divides to exactly 1 second, so the
    // microseconds are 0 and the second moves on. 0x00418937 is 4294967, just under a thousandth
    // of the divisor; getting 1000 rather than 999 needs rounding, not cutting.
    for (const Case& c : {Case{0x80000000u, 500000}, Case{0xFFFFFFFFu, 0}, Case{0x00418937u, 1000}}) {
        double stamp = NtpServerDateGatter::TransmitTimeStamp(NtpResponder::Reply(kNtp2020, c.fraction));
        LocalDateTime local = gh::DeviceClock::ToLocal(stamp);
        EXPECT_EQ(local.microsecond, c.microsecond) << std::hex << c.fraction;
    }
    // The whole fraction is one full second on: 2^32 - 1 is the divisor.
    EXPECT_DOUBLE_EQ(NtpServerDateGatter::TransmitTimeStamp(NtpResponder::Reply(kNtp2020, 0xFFFFFFFFu)),
                     kUnix2020 + 1);
}

TEST(TrustedTime, AFailedExchangeEndsAtTheLimitLeavesNoTrustedDateAndCountsOnce) {
    struct Case {
        const char* what;
        std::optional<std::vector<std::uint8_t>> reply;
    };
    auto shortReply = NtpResponder::Reply(kNtp2020, 0);
    // The transmit time lies in bytes 40 to 47, so a reply of 20 bytes ends before it.
    shortReply.resize(20);
    for (const Case& c : {Case{"silent", std::nullopt}, Case{"20 bytes", shortReply}}) {
        gh::test::Harness h;
        NtpResponder server(c.reply);
        NtpServerDateGatter* gatter = StartGatter(h, server.port(), 0.3);
        WaitForExchange(h, gatter);
        EXPECT_FALSE(gatter->IsExchangeRunning()) << c.what << ": the worker ends";
        EXPECT_FALSE(gatter->HasTrustedDate()) << c.what;
        EXPECT_EQ(gatter->errorDataTimeCount, 1) << c.what;
        // One failure is counted but stays below the number at which the server is given up.
        EXPECT_FALSE(gatter->ExistServerError()) << c.what;
        DateTimeEntity now = gatter->CurrentDate();
        // The untrusted date is recognised by its year: 2000 or earlier.
        EXPECT_LE(now.Date.year, 2000) << c.what << ": callers see an untrusted date";
        // Step moves the clock on by seconds; two of them are well past the limit of 0.3, so a
        // retry would have had time to show in the request count.
        h.Step(2);
        EXPECT_EQ(server.requests(), 1) << c.what << ": nothing is retried";
    }
}

TEST(TrustedTime, OfflineTheDateIsEmptyAndBackOnlineItHasRunOn) {
    gh::test::Harness h;
    NtpResponder server(NtpResponder::Reply(kNtp2020, 0));
    NtpServerDateGatter* gatter = StartGatter(h, server.port());
    WaitForExchange(h, gatter);
    const double synced = OrvoTimeUtil().GetTimeStampFromDataTime(gatter->CurrentDate().Date);

    gh::Network::ForceOffline(true);
    // Being offline hides the date even though a trusted one was already obtained.
    EXPECT_EQ(gatter->CurrentDate().DateTimeState, DateTimeState::EMPTY);
    h.Step(10);
    EXPECT_EQ(gatter->CurrentDate().DateTimeState, DateTimeState::EMPTY);
    gh::Network::ForceOffline(false);
    DateTimeEntity back = gatter->CurrentDate();
    EXPECT_EQ(back.DateTimeState, DateTimeState::CONTAINS);
    // The clock kept counting while the date was hidden: 10 seconds offline make the date 10
    // seconds later.
    EXPECT_NEAR(OrvoTimeUtil().GetTimeStampFromDataTime(back.Date) - synced, 10, 0.05);
    EXPECT_EQ(server.requests(), 1) << "going online again makes no new exchange";
}

TEST(TrustedTime, AfterThirtyFailuresTheDeviceClockStandsIn) {
    gh::test::Harness h;
    NtpResponder server(std::nullopt);
    NtpServerDateGatter* gatter = StartGatter(h, server.port(), 0.1);
    WaitForExchange(h, gatter);
    // The counter is set directly to the limit instead of running that many exchanges. Reaching
    // the limit is enough; it need not be passed.
    gatter->errorDataTimeCount = NtpServerDateGatter::MAX_ERROR_DATA_TIME_COUNT;
    EXPECT_TRUE(gatter->ExistServerError());
    // Any year after 2000 can come only from the device clock here, since the responder never
    // answered.
    EXPECT_GT(gatter->CurrentDate().Date.year, 2000);
    gatter->ResetServerErrorCount();
    EXPECT_FALSE(gatter->ExistServerError());
    EXPECT_LE(gatter->CurrentDate().Date.year, 2000);
}

TEST(TrustedTime, DestroyingTheComponentWhileTheWorkerWaitsEndsTheWorkerPromptly) {
    gh::test::Harness h;
    NtpResponder server(std::nullopt);
    // The reply wait of 30 seconds is far longer than the 2 seconds allowed below, so the
    // destruction passes only if it cuts the wait short.
    NtpServerDateGatter* gatter = StartGatter(h, server.port(), 30);
    ASSERT_TRUE(gatter->IsExchangeRunning());
    auto started = std::chrono::steady_clock::now();
    gh::World::Get().DestroyImmediate(gatter->gameObject());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// A name service that does not answer until the test lets it (or 10 s have passed).
class HangingLookup {
  public:
    HangingLookup() {
        // The resolver captures the shared gate by value and not this object, so it can still run
        // after the object is gone.
        NtpServerDateGatter::SetResolver([gate = gate_](const std::string&) {
            std::unique_lock lock(gate->mutex);
            gate->entered = true;
            gate->changed.notify_all();
            // Waiting releases the mutex, so the test can query the gate while the lookup hangs.
            // The condition also covers spurious wake-ups and a gate opened before the wait began.
            gate->changed.wait_for(lock, std::chrono::seconds(10), [&] { return gate->open; });
            gate->answered = true;
            return std::vector<std::string>{"127.0.0.1"};
        });
    }
    // Opens the gate so that a hanging lookup returns now instead of at its 10 second limit. It
    // does not wait for the worker.
    ~HangingLookup() {
        std::lock_guard lock(gate_->mutex);
        gate_->open = true;
        gate_->changed.notify_all();
    }
    // Returns false if no lookup has begun within 5 seconds.
    bool WaitUntilAsked() {
        std::unique_lock lock(gate_->mutex);
        return gate_->changed.wait_for(lock, std::chrono::seconds(5), [&] { return gate_->entered; });
    }
    bool Answered() {
        std::lock_guard lock(gate_->mutex);
        return gate_->answered;
    }

  private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false, open = false, answered = false;
    };
    // The worker that asks may outlive the test: it holds the gate too.
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

TEST(TrustedTime, QuittingDuringTheNameLookupDoesNotWaitForTheNameService) {
    gh::test::Harness h;
    // Declared after the harness and so destroyed before it: the gate is already open when the
    // harness is torn down.
    HangingLookup lookup;
    NtpResponder server(NtpResponder::Reply(kNtp2020, 0));
    NtpServerDateGatter* gatter = StartGatter(h, server.port(), 30);
    // Makes sure the worker is inside the lookup; destroyed any earlier, the component would not
    // show the case under test.
    ASSERT_TRUE(lookup.WaitUntilAsked());
    gh::World::Get().DestroyImmediate(gatter->gameObject());
    // Nobody opens the gate before this point. Had the destruction waited for the lookup, it would
    // have lasted until the 10 second limit, and answered would be true.
    EXPECT_FALSE(lookup.Answered()) << "the destruction waited for the lookup";
}

TEST(TrustedTime, OfflineNothingIsSentUntilTheNetworkIsThere) {
    gh::test::Harness h;
    NtpResponder server(NtpResponder::Reply(kNtp2020, 0));
    // Takes precedence over the reachability that StartGatter sets afterwards.
    gh::Network::ForceOffline(true);
    NtpServerDateGatter* gatter = StartGatter(h, server.port());
    h.Step(1);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_FALSE(gatter->IsExchangeRunning());
    EXPECT_EQ(gatter->errorDataTimeCount, 0) << "no exchange, so none failed";
    EXPECT_FALSE(h.Logged("Thread is started."));
    gh::Network::ForceOffline(false);
    // The exchange also counts as not running before it has begun, so without this frame the wait
    // could end before anything was sent.
    h.Frames(1);
    WaitForExchange(h, gatter);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(gatter->HasTrustedDate());
}

TEST(TimeUtil, TextsOfDurations) {
    OrvoTimeUtil util;
    struct Case {
        std::string got, want;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Some texts count all minutes (62), others
    // only those within the hour (2). Fractions are cut, not rounded: 65.9 gives 01:05, and 119.9
    // is still 1 minute.
    for (const Case& c : {Case{util.FroatToMinAndSeconds(3725), "62:05"},
                          Case{util.FroatToMinLowerFigureCuted(65.9f), "01:05"},
                          Case{util.FroatToMinAndSeconds(0), "00:00"}, Case{util.FroatToMin(3725), "2"},
                          Case{util.FroatToHour(3725), "1"}, Case{util.FroatToMinOnly(3725), "62:00"},
                          Case{util.FroatToHourAndMinite(3725), "1<size=60>h</size>2<size=60>m</size>"},
                          Case{std::to_string(util.FromToMinVal(119.9f)), "1"}})
        EXPECT_EQ(c.got, c.want);
    EXPECT_DOUBLE_EQ(util.MinToSeconds(1440), 86400);
}

TEST(TimeUtil, DaysChangeAtLocalMidnight) {
    ZoneScope zone("Asia/Tokyo");
    OrvoTimeUtil util;
    // Day, hour and minute are December 2026 in the zone set above.
    auto at = [&](int day, int hour, int minute) {
        return util.GetTimeStampFromDataTime({2026, 12, day, hour, minute, 0, 0});
    };
    struct Case {
        double a, b;
        bool across;
    };
    // Two minutes around midnight count as two days, while nearly 24 hours within one date do not.
    // A stamp of 0 falls in 1970 and so differs from today. The pair checked after the loop, 08:00
    // and 10:00 on the 25th, is 23:00 on the 24th and 01:00 on the 25th in UTC, so counting days
    // in UTC would wrongly separate it.
    for (const Case& c : {Case{at(24, 23, 59), at(25, 0, 1), true}, Case{at(25, 0, 1), at(25, 23, 59), false},
                          Case{0, at(25, 12, 0), true}})
        EXPECT_EQ(util.GetAcrossTowDaysFlag(c.a, c.b), c.across);
    // 23:59 in Tokyo is 14:59 UTC of the same day: the zone, not UTC, decides.
    EXPECT_FALSE(util.GetAcrossTowDaysFlag(at(25, 8, 0), at(25, 10, 0)));
    // A quarter second is exact in binary and in microseconds, so the round trip must lose
    // nothing.
    EXPECT_DOUBLE_EQ(util.GetTimeStampFromDataTime(util.GetLocalDataTimeFromTimeStamp(kUnix2020 + 0.25)),
                     kUnix2020 + 0.25);
}

TEST(TimeSettings, ServerAddressesAreHostColonPort) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        std::uint16_t port;
    };
    // An IPv6 address needs brackets, which are dropped from the host; without them its colons
    // cannot be told from the one before the port. The port must be a whole number from 1 to
    // 65535, so 0, 65536 and 12x are refused, as is an empty host.
    for (const Case& c :
         {Case{"127.0.0.1:12300", true, "127.0.0.1", 12300},
          Case{"ntp.example:123", true, "ntp.example", 123}, Case{"[::1]:9", true, "::1", 9},
          Case{"::1:9", false, "", 0}, Case{"host", false, "", 0}, Case{"host:0", false, "", 0},
          Case{"host:65536", false, "", 0}, Case{"host:12x", false, "", 0}, Case{":123", false, "", 0}}) {
        std::string host;
        std::uint16_t port = 0;
        EXPECT_EQ(TrustedTimeSettings::ParseServer(c.text, host, port), c.ok) << c.text;
        // Host and port are compared only on success; what a refused text leaves in them is not
        // fixed here.
        if (c.ok) {
            EXPECT_EQ(host + ":" + std::to_string(port), std::string(c.host) + ":" + std::to_string(c.port));
        }
    }
}

TEST(TimeSettings, ReadFromTheContentWithTheCommandLineServerOnTop) {
    gh::test::Harness h;
    h.Write("settings/time.json",
            R"({"ntpHost": "time.example", "replyWaitSeconds": 1.5, "timeServiceHost": "json.example"})");
    EXPECT_EQ(TrustedTimeSettings::Get().ntpHost, "time.example");
    // The file names no port, so the default of 123 stays. The https scheme below is a default as
    // well.
    EXPECT_EQ(TrustedTimeSettings::Get().ntpPort, 123);
    EXPECT_EQ(TrustedTimeSettings::Get().replyWaitSeconds, 1.5);
    EXPECT_EQ(Orvo::Information::OrvoServerUtil::NTP_URL(), "https://json.example/cgi-bin/json");
    // The override is given after the file has been read and still wins, for both host and port.
    TrustedTimeSettings::SetServerOverride(std::make_pair(std::string("127.0.0.1"), std::uint16_t(4000)));
    EXPECT_EQ(TrustedTimeSettings::Get().ntpHost, "127.0.0.1");
    EXPECT_EQ(TrustedTimeSettings::Get().ntpPort, 4000);
}

TEST(TimeSettings, AMalformedFileIsAContentError) {
    // A port out of range, a negative wait, a wrong type and a text cut short: each must throw
    // when the settings are read, not fall back to defaults.
    for (const char* text : {R"({"ntpPort": 0})", R"({"replyWaitSeconds": -1})", R"({"ntpHost": 5})", "{"}) {
        gh::test::Harness h;
        h.Write("settings/time.json", text);
        EXPECT_THROW(TrustedTimeSettings::Get(), gh::ContentError) << text;
    }
}

TEST(JsonTime, TheServiceAnswerIsTheDateAndAFailureIsLoggedWithoutACallback) {
    // The closing brace is left off so that the second server can append another member to the
    // same answer.
    const std::string answer = R"({"id":"x","it":0.0,"st":1577836800.5,"leap":37,"next":0,"step":1)";
    sheettest::SheetServer server({{"/cgi-bin/json", {200, answer + "}"}}});
    // The same answer with a member nested 100 000 deep: damaged, whatever else it holds.
    sheettest::SheetServer deep(
        {{"/cgi-bin/json",
          {200, answer + ",\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}"}}});
    struct Case {
        std::string base;
        bool answered;
    };
    // The deep answer has balanced brackets and a valid st, so its nesting is the one reason to
    // refuse it.
    for (const Case& c :
         {Case{server.baseAddress(), true}, Case{sheettest::SheetServer::RefusingBaseAddress(), false},
          Case{deep.baseAddress(), false}}) {
        gh::test::Harness h;
        TrustedTimeSettings settings;
        settings.timeServiceScheme = "http";
        settings.timeServiceHost = c.base.substr(7);
        TrustedTimeSettings::Set(settings);
        std::optional<LocalDateTime> got;
        bool done = false;
        // The coroutine reaches its captures through this lambda object, so the lambda must be a
        // named variable that outlives the coroutine; a temporary would be gone by the time it
        // resumes.
        auto task = [&]() -> gh::Task<void> {
            co_await Orvo::Information::OrvoServerUtil::GetNTPServerTime([&](LocalDateTime d) { got = d; });
            // Set after the await, not in the callback, because a failed request makes no callback
            // and the wait would never end.
            done = true;
        };
        gh::Run(task());
        ASSERT_TRUE(h.FramesUntil([&] { return done; }));
        EXPECT_EQ(got.has_value(), c.answered) << c.base;
        if (got) {
            EXPECT_EQ(*got, gh::DeviceClock::ToLocal(kUnix2020 + 0.5));
        }
        if (!c.answered) {
            EXPECT_TRUE(std::any_of(h.Logs().begin(), h.Logs().end(),
                                    [](const gh::Log::Line& l) { return l.level == gh::LogLevel::Error; }));
        }
    }
}

TEST(JsonTime, WithoutDatagramsTheComponentTakesItsDateFromTheTimeService) {
    sheettest::SheetServer server(
        {{"/cgi-bin/json", {200, R"({"id":"x","it":0.0,"st":1577836800.5,"leap":37,"next":0,"step":1})"}}});
    // Switches datagrams back on in the destructor, so a failed assertion that leaves the test
    // early does not leave them off for later tests.
    struct NoDatagrams {
        NoDatagrams() { gh::net::UdpSocket::SetAvailable(false); }
        ~NoDatagrams() { gh::net::UdpSocket::SetAvailable(true); }
    };
    struct Case {
        std::string base;
        bool answered;
    };
    for (const Case& c :
         {Case{server.baseAddress(), true}, Case{sheettest::SheetServer::RefusingBaseAddress(), false}}) {
        gh::test::Harness h;
        NoDatagrams page;
        // This reply is an hour ahead of the service's answer, so a date taken from it would miss
        // the 1 second tolerance below.
        NtpResponder ntp(NtpResponder::Reply(kNtp2020 + 3600, 0));
        // Set up by hand because StartGatter installs fresh settings, which would drop the address
        // of the time service.
        TrustedTimeSettings settings;
        settings.ntpHost = "127.0.0.1";
        settings.ntpPort = ntp.port();
        settings.timeServiceScheme = "http";
        settings.timeServiceHost = c.base.substr(7);
        TrustedTimeSettings::Set(settings);
        gh::Network::SetOverride(gh::NetworkReachability::ReachableViaLocalAreaNetwork);
        h.Write("scenes/Time.json",
                R"({"objects": [{"name": "Time", "components": [{"type": "NtpServerDateGatter"}]}]})");
        h.Load("Time");
        auto* gatter = h.Find<NtpServerDateGatter>();
        // A request to the time service counts as a running exchange too, so the same wait covers
        // it.
        ASSERT_TRUE(h.FramesUntil([gatter] { return !gatter->IsExchangeRunning(); })) << c.base;
        EXPECT_EQ(ntp.requests(), 0) << c.base << ": no datagram is sent";
        EXPECT_EQ(gatter->HasTrustedDate(), c.answered) << c.base;
        // A failed service request is counted once, just as a failed datagram exchange is.
        EXPECT_EQ(gatter->errorDataTimeCount, c.answered ? 0 : 1) << c.base;
        DateTimeEntity now = gatter->CurrentDate();
        if (c.answered) {
            EXPECT_NEAR(OrvoTimeUtil().GetTimeStampFromDataTime(now.Date), kUnix2020 + 0.5, 1) << c.base;
        } else {
            EXPECT_LE(now.Date.year, 2000) << c.base << ": nothing is granted on an untrusted date";
        }
    }
}
