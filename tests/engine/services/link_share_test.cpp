/*
 * Exercises the opening of web addresses, the opening of pages shipped in a content folder, and
 * the sharing of text with an image. Refusals and shares are checked through the harness's log. To
 * see what a launched program really receives, two tests write a small shell script, install it as
 * the launcher, switch launching on and then wait for the file in which the script records its
 * arguments.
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
    // The scheme is matched whatever its case, a scheme with no host is refused, and a web address
    // further along in the text does not rescue one that starts with an option.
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
        // The inner scope closes the script before it is launched, since running a file still open
        // for writing can fail as busy.
        std::ofstream script(launcher);
        // The script records its argument count and first argument under a temporary name and then
        // renames it. The waiting loop therefore cannot see the file before it is complete.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
               << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    // A file made by ofstream has no execute permission, so the launch would fail without this.
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    LinkOpener::SetLauncher(launcher.string());
    LinkOpener::SetLaunchEnabled(true);
    // A shell would split this address at the space, the semicolon and the ampersand and would run
    // touch, creating the marker file.
    std::string url =
        "https://example.com/a b;touch " + marker.string() + "&$(touch " + marker.string() + ")";
    ASSERT_TRUE(LinkOpener::Open(url));
    // The script runs in a process of its own, so the test waits for its file, at most 500 times
    // 10 ms, or 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // The leading 1 is the argument count: the space in the address did not split it.
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

// A page shipped in the content opens only as a plain path inside its folder that reaches a file
// there: every way out (a ".." part, an absolute path, a link pointing out, an encoded dot, a
// scheme) is refused and logged, and nothing is opened.
TEST(LinkOpenerTest, ContentPagesOpenOnlyInsideTheirFolder) {
    test::Harness h;
    namespace fs = std::filesystem;
    h.Write("hints/ja/1-1/1.html", "<p>hint</p>");
    h.Write("secret.html", "<p>not a hint</p>");
    const fs::path folder = h.contentDir() / "hints/ja";
    // Link targets count from hints/ja. This one stays inside the folder, while "../.." in the
    // next two climbs to the content root, so "up/secret.html" leaves the folder without a ".." in
    // the page name.
    fs::create_symlink("1-1/1.html", folder / "alias.html");
    fs::create_symlink("../../secret.html", folder / "out.html");
    fs::create_symlink("../..", folder / "up");
    struct Case {
        std::string page;
        bool opened;
    };
    for (const Case& c :
         {Case{"1-1/1.html", true}, Case{"alias.html", true}, Case{"../secret.html", false},
          Case{"1-1/../../../secret.html", false}, Case{"./1-1/1.html", false}, Case{"1-1//1.html", false},
          Case{"/etc/passwd", false}, Case{(folder / "1-1/1.html").string(), false}, Case{"out.html", false},
          Case{"up/secret.html", false}, Case{"%2e%2e/secret.html", false}, Case{"1-1/%31.html", false},
          Case{"1-1\\1.html", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"1-1/2.html", false}, Case{"1-1", false}, Case{"", false},
          Case{std::string(600, 'a') + ".html", false}}) {
        EXPECT_EQ(LinkOpener::OpenContentPage("hints/ja", c.page), c.opened) << c.page;
        // Looking at the last log entry ties the check to this page, as entries from earlier cases
        // are still in the log.
        EXPECT_TRUE(
            h.Logs().back().text.starts_with(c.opened ? "open page: hints/ja/" : "open page: refused \""))
            << c.page << ": " << h.Logs().back().text;
    }
    EXPECT_TRUE(h.Logged("open page: hints/ja/1-1/1.html (not launched here)"));
    // The 600-letter name is cut to its first 80 letters in the log.
    EXPECT_TRUE(h.Logged("refused \"" + std::string(80, 'a') + "...\" in hints/ja: the address is longer"));
    EXPECT_TRUE(h.Logged("refused \"out.html\" in hints/ja: it resolves outside the folder"));
    EXPECT_TRUE(h.Logged("refused \"1-1/2.html\" in hints/ja: there is no such page"));

    // Launched, the browser is given the file's own address.
    auto out = h.dataDir() / "args.txt";
    auto launcher = h.dataDir() / "fake-open";
    std::ofstream(launcher) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << out.string() << ".tmp'\nmv '"
                            << out.string() << ".tmp' '" << out.string() << "'\n";
    fs::permissions(launcher, fs::perms::owner_all);
    LinkOpener::SetLauncher(launcher.string());
    LinkOpener::SetLaunchEnabled(true);
    ASSERT_TRUE(LinkOpener::OpenContentPage("hints/ja", "alias.html"));
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string got;
    std::getline(in, got);
    // The link is resolved first, so the address names 1-1/1.html and not alias.html.
    EXPECT_EQ(got, "file://" + fs::canonical(folder / "1-1/1.html").string());
}

TEST(ShareSheetTest, LogsTheTextAndTheImageIfItExists) {
    test::Harness h;
    auto image = h.dataDir() / "shot.png";
    std::ofstream(image) << "png";
    ShareSheet::Share("脱出成功！ #harbor", image);
    EXPECT_TRUE(h.Logged("share: text \"脱出成功！ #harbor\" image " + image.string()));
    // A missing image does not hold back the text: the share is logged as well as the missing
    // file.
    ShareSheet::Share("no picture", h.dataDir() / "missing.png");
    EXPECT_TRUE(h.Logged("share: text \"no picture\""));
    EXPECT_TRUE(h.Logged("missing.png does not exist"));
}

}  // namespace
}  // namespace gh
