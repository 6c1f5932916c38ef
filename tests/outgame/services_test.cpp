/*
 * Drives the services around the game through a headless engine: rewarded advertising, share and
 * review, and the debug panel. Each test first calls Open, which writes the content files, loads
 * one screen with the helper components and runs a frame, so the components are awake before the
 * first check. The tests then set simulated services, call controllers or send keys, and read the
 * outcome from log lines, files in the data folder and controller state. Work that finishes later
 * needs frames or steps before it is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/backend/Renderer.h"
#include "engine/core/DeviceClock.h"
#include "engine/io/Network.h"
#include "engine/services/Advertising.h"
#include "engine/services/DebugPanel.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/ui/Input.h"
#include "outgame/shop/OrvoDebugManager.h"
#include "outgame/shop/OrvoReviewSystem.h"
#include "outgame/shop/ShareController.h"
#include "tests/outgame/OutGameFixture.h"

namespace {

using namespace outgametest;
namespace fs = std::filesystem;

// The Display child starts active, so finding it inactive in a release build shows that the
// manager hid it.
const char* kHelpers = R"(
  {"name": "Debug", "id": "debug", "components": [{"type": "OrvoDebugManager", "debugDisplay": {"ref": "display"}}],
   "children": [{"name": "Display", "id": "display"}]},
  {"name": "Share", "components": [{"type": "ShareController"}, {"type": "OrvoReviewSystem"}]})";

struct ServicesTest : ::testing::Test {
    gh::test::Harness h;

    // The build kind and the content files are set before Load, because the components take them
    // up as the screen starts. A kind set after Load would come too late for the display check.
    void Open(bool debugBuild) {
        ASSERT_TRUE(gh::Renderer::InitHeadless());  // the screen that captures draw from
        gh::DebugPanel::SetDebugBuild(debugBuild);
        WriteTables(h);
        WriteDestinations(h);
        h.Write("scenes/25_StageClear.json", R"({"objects": [{"name": "Cleared"}]})");
        WriteScene(h, "Screen", kHelpers);
        h.Load("Screen");
        h.Frames(1);
    }
    void TearDown() override { gh::Renderer::Shutdown(); }
    bool DisplayShown() { return h.FindPath("Debug/Display")->activeSelf(); }
    std::vector<fs::path> Screenshots() {
        std::vector<fs::path> found;
        // A match needs the size prefix, a lower-case hexadecimal identifier grouped 8-4-4-4-12
        // and the png ending. Other files in the data folder are therefore not counted, image.png
        // among them.
        const std::regex name("1080_1920_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png");
        for (const auto& entry : fs::directory_iterator(h.dataDir()))
            if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
        return found;
    }
    // Press and release are both queued before any frame runs. The two frames let the key be
    // handled and the picture reach the disk before a caller lists the folder.
    void ReleaseS() {
        gh::Input::KeyDown("S");
        gh::Input::KeyUp("S");
        h.Frames(2);
    }
};

TEST_F(ServicesTest, TheRewardIsShowableOnlyWhenReadyAndOnline) {
    Open(false);
    struct Case {
        bool ready, online, showable;
    };
    // Each of the last two cases takes away one condition, so a check that looked at only one of
    // them would fail.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        gh::SimulatedAdvertising::Instance().SetReady(c.ready);
        gh::Network::ForceOffline(!c.online);
        EXPECT_EQ(OutGame()->ShowAbleReward(), c.showable) << c.ready << c.online;
    }
    // The day's free diamond waits for the placement too, even with a trusted date.
    SetTrustedNow(gh::DeviceClock::FromLocal({2026, 12, 25, 10, 0, 0, 0}));
    EXPECT_TRUE(OutGame()->ShowAbleRewardDiamond());
    gh::SimulatedAdvertising::Instance().SetReady(false);
    EXPECT_FALSE(OutGame()->ShowAbleRewardDiamond());
}

TEST_F(ServicesTest, TheAdvertisingCallbacksAreLogged) {
    Open(false);
    // The simulated placement becomes ready after some time, so the ready message is looked for
    // only once this step has passed.
    h.Step(1.5);
    EXPECT_TRUE(h.Logged("rewardedVideoの準備が完了"));
    gh::Advertising::Get().Show("rewardedVideo");
    h.Step(1);
    EXPECT_TRUE(h.Logged("rewardedVideoの広告が開始"));
    EXPECT_TRUE(h.Logged("rewardedVideoの表示終了"));
    EXPECT_TRUE(h.Logged("広告の表示成功"));
    gh::SimulatedAdvertising::Instance().SetReady(false);
    gh::Advertising::Get().Show("rewardedVideo");
    h.Frames(2);
    EXPECT_TRUE(h.Logged("広告でエラー発生 : "));
    EXPECT_TRUE(h.Logged("広告の表示失敗"));
}

TEST_F(ServicesTest, OnlyTheCmTagAsksForACommercial) {
    Open(false);
    // The tag is compared exactly: upper case and a trailing space both fail to match.
    for (const char* value : {"CM", "", "NONE", "cm "}) OutGame()->ADVTagAction(value);
    EXPECT_FALSE(h.Logged("ShowCM"));
    OutGame()->ADVTagAction("cm");
    EXPECT_TRUE(h.Logged("ShowCM"));
}

TEST_F(ServicesTest, TheReviewButtonOpensTheConfiguredStorePage) {
    Open(false);
    auto* review = h.Find<OrvoReviewSystem>();
    review->Review();
    EXPECT_TRUE(h.Logged("settings/review.json")) << "no settings: said so, nothing opened";
    EXPECT_FALSE(h.Logged("open link:"));
    // The file is written after the screen has loaded, and the same component finds it on the next
    // press. The settings are thus read at the press and not kept from the start.
    h.Write("settings/review.json",
            R"({"storeDetailsLink": "https://store.example/apps/details?id=jp.glass"})");
    review->Review();
    EXPECT_TRUE(h.Logged("open link: https://store.example/apps/details?id=jp.glass"));
}

TEST_F(ServicesTest, EachShareDeletesTheLastPictureAndSharesTheNewOne) {
    Open(false);
    const fs::path image = h.dataDir() / "image.png";
    for (int share = 0; share < 2; ++share) {
        // The text file stands in for the picture of an earlier share. In the second round it
        // overwrites the real capture of the first, so the PNG check cannot pass on a leftover.
        std::ofstream(image) << "an older picture";
        gh::Log::ClearLines();
        h.Find<ShareController>()->Share("夜の港");
        EXPECT_FALSE(fs::exists(image)) << "the old picture is gone before the capture";
        h.Frames(3);
        ASSERT_TRUE(fs::exists(image));
        std::ifstream in(image, std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        // A PNG file begins with the byte 0x89 followed by the letters PNG, hence the comparison
        // from the second byte.
        EXPECT_EQ(std::string(magic + 1, 3), "PNG");
        EXPECT_TRUE(h.Logged("share: text \"夜の港\" image " + image.string()));
    }
}

TEST_F(ServicesTest, AReleaseBuildHidesTheDebugDisplayAndIgnoresTheSKey) {
    Open(false);
    EXPECT_FALSE(DisplayShown());
    EXPECT_FALSE(gh::DebugPanel::IsShown());
    ReleaseS();
    EXPECT_TRUE(Screenshots().empty());
    for (const auto& option : gh::DebugPanel::Options()) EXPECT_NE(option.label, "ダイアを10個増やす");
}

TEST_F(ServicesTest, ADebugBuildSavesAScreenshotOnTheSKey) {
    Open(true);
    EXPECT_TRUE(DisplayShown());
    EXPECT_TRUE(gh::DebugPanel::IsShown());
    ReleaseS();
    EXPECT_EQ(Screenshots().size(), 1u);
    ReleaseS();
    EXPECT_EQ(Screenshots().size(), 2u) << "each picture has its own name";
}

TEST_F(ServicesTest, TheDebugOptionsChangeWhatTheyName) {
    // The stored amounts must exist before Open, when the controllers load them: 7 diamonds become
    // 17, and 4 tickets become 14.
    StoreProgress(0, 4);
    StoreOutGame(7);
    Open(true);
    ASSERT_TRUE(gh::DebugPanel::Invoke("ダイアを10個増やす"));
    EXPECT_EQ(OutGame()->CurrentMoney(), 17);
    ASSERT_TRUE(gh::DebugPanel::Invoke("チケットを10枚増やす"));
    EXPECT_EQ(EscapeOut()->GetTicketCount(), 14);
    ASSERT_TRUE(gh::DebugPanel::Invoke("チャプターを全て開放する"));
    EXPECT_EQ(EscapeOut()->GetHighestChapterID(), 3) << "the largest quest id";
    ASSERT_TRUE(gh::DebugPanel::Invoke("デバッグ表示を消す"));
    EXPECT_FALSE(DisplayShown());
    ASSERT_TRUE(gh::DebugPanel::Invoke("ステージクリア"));
    h.Frames(2);
    EXPECT_EQ(gh::SceneManager::GetActiveScene()->name, "25_StageClear");
    // The controllers are looked up at each press: gone, the options do nothing.
    ASSERT_TRUE(gh::DebugPanel::Invoke("ダイアを10個増やす"));
    ASSERT_TRUE(gh::DebugPanel::Invoke("チケットを10枚増やす"));
}

}  // namespace
