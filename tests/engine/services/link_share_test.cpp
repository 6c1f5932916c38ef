/*
 * Tests how links and shared content leave the game. LinkOpener::Open must accept http and https
 * addresses and refuse other input with a log line, and its launcher must receive the address
 * unchanged. ShareSheet::Share is judged by what it logs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/services/LinkOpener.h"
#include "engine/services/ShareSheet.h"
#include "tests/support/Harness.h"

namespace gh {
namespace {

TEST(LinkOpenerTest, OnlyWebAddressesAreOpened) {
    test::Harness h;
    struct Case {
        const char* url;
        bool allowed;
    };
    for (Case c : {Case{"https://example.com/page?q=1", true}, Case{"HTTP://example.com", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"mailto:someone@example.com", false}, Case{"https://", false},
                   Case{"--help https://example.com", false}, Case{"", false}}) {
        EXPECT_EQ(LinkOpener::Open(c.url), c.allowed) << c.url;
        EXPECT_EQ(h.Logged(std::string("open link: refused \"") + c.url), !c.allowed) << c.url;
    }
}

TEST(LinkOpenerTest, TheAddressReachesTheLauncherAsOneArgumentWithoutAShell) {
    test::Harness h;
    auto dir = h.dataDir();
    auto out = dir / "args.txt";
    auto marker = dir / "injected";
    auto launcher = dir / "fake-open";
    {
        std::ofstream script(launcher);
        // The script prints its argument count and first argument to a .tmp file, then renames it,
        // so the polling below cannot see a half-written args.txt.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
               << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    LinkOpener::SetLauncher(launcher.string());
    LinkOpener::SetLaunchEnabled(true);
    // The space, semicolon, ampersand and $(...) would split the address or create the marker file
    // if a shell ever parsed it.
    std::string url =
        "https://example.com/a b;touch " + marker.string() + "&$(touch " + marker.string() + ")";
    ASSERT_TRUE(LinkOpener::Open(url));
    // The launcher may still be running when Open returns, so this polls for up to 500 x 10 ms = 5
    // s.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ShareSheetTest, LogsTheTextAndTheImageIfItExists) {
    test::Harness h;
    auto image = h.dataDir() / "shot.png";
    std::ofstream(image) << "png";
    ShareSheet::Share("脱出成功！ #harbor", image);
    EXPECT_TRUE(h.Logged("share: text \"脱出成功！ #harbor\" image " + image.string()));
    ShareSheet::Share("no picture", h.dataDir() / "missing.png");
    EXPECT_TRUE(h.Logged("share: text \"no picture\""));
    EXPECT_TRUE(h.Logged("missing.png does not exist"));
}

}  // namespace
}  // namespace gh
