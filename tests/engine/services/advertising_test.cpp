/*
 * Drives the simulated advertising service through initialising, loading and showing, and compares
 * the events it reports with an expected list. A recorder turns each callback into a line of text,
 * so order and arguments are checked together. Events arrive as the harness runs frames or steps
 * time, so each test advances it before looking.
 */
#include <gtest/gtest.h>

#include "engine/services/SimulatedAdvertising.h"
#include "tests/support/Harness.h"

namespace gh {
namespace {

struct AdsRecorder : AdvertisingListener {
    std::vector<std::string> heard;
    void OnAdsInitialized() override { heard.push_back("initialized"); }
    void OnAdsReady(const std::string& p) override { heard.push_back("ready " + p); }
    void OnAdsError(const std::string& m) override { heard.push_back("error " + m); }
    void OnAdsStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnAdsFinish(const std::string& p, ShowResult r) override {
        // Puts the result's name into the line, which lets the tests tell "Failed" from
        // "Finished".
        heard.push_back("finish " + p + " " + EnumName(r));
    }
};

struct AdvertisingTest : ::testing::Test {
    test::Harness h;
    AdsRecorder listener;
    // The service is one shared instance, so state set through this reference is not local to the
    // fixture.
    SimulatedAdvertising& ads = SimulatedAdvertising::Instance();
    AdvertisingTest() { ads.AddListener(&listener); }
};

TEST_F(AdvertisingTest, PlacementsBecomeReadyAMomentAfterInitialize) {
    // Asked for before Initialize, yet not lost: the placement is announced once the service has
    // started and a moment has passed.
    ads.Load("rewarded");
    ads.Initialize("1234567", true);
    EXPECT_TRUE(ads.testMode());
    h.Frames(1);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"initialized"});
    EXPECT_FALSE(ads.IsReady("rewarded"));
    h.Step(1.0);
    EXPECT_TRUE(ads.IsReady("rewarded"));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized", "ready rewarded"}));
}

TEST_F(AdvertisingTest, ShowPlaysThenFinishesOrFailsWhenNotReady) {
    ads.Initialize("1234567", false);
    // Holds placements back, so that even after two seconds a show finds nothing ready.
    ads.SetReady(false);
    h.Step(2);
    listener.heard.clear();
    ads.Show("video");
    h.Frames(1);
    // A refused show still ends with a finish event, so a caller waiting for one is not left
    // hanging.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"error placement video is not ready", "finish video Failed"}));

    listener.heard.clear();
    ads.SetReady(true);  // announces the placements already asked for
    ads.Show("video");
    h.Frames(1);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready video", "start video"}));
    // Steps by the service's own show length, so the test holds if that length changes.
    h.Step(ads.showSeconds);
    EXPECT_EQ(listener.heard.back(), "finish video Finished");
}

TEST_F(AdvertisingTest, RemovedListenerHearsNothing) {
    AdsRecorder other;
    ads.AddListener(&other);
    ads.Initialize("1", false);
    // Removed after Initialize but before the frame that delivers its event, so delivery must go
    // by the listeners present at that time.
    ads.RemoveListener(&listener);
    h.Frames(1);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(other.heard, std::vector<std::string>{"initialized"});
}

}  // namespace
}  // namespace gh
