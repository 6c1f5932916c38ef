/*
 * Checks that a screenshot request is answered through its callback when a frame runs, with a real
 * PNG in the data folder on success and false when the renderer is gone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/Renderer.h"
#include "engine/io/Folders.h"
#include "engine/services/ScreenCapture.h"
#include "tests/support/Harness.h"

namespace gh {
namespace {

bool IsPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A file shorter than eight bytes sets the stream's fail state, so it is rejected before the
    // signature is compared.
    return in && std::string(magic, 8) == "\x89PNG\r\n\x1a\n";
}

TEST(ScreenCaptureTest, CapturesAtTheEndOfTheFrameIntoTheDataFolder) {
    test::Harness h;
    Folders::SetDataDir(h.dataDir());
    ASSERT_TRUE(Renderer::InitHeadless());
    std::optional<bool> result;
    ScreenCapture::CaptureScreenshot("shots/after.png", [&](bool ok) { result = ok; });
    auto file = h.dataDir() / "shots/after.png";
    EXPECT_FALSE(std::filesystem::exists(file)) << "taken only once the frame is drawn";
    h.Frames(1);
    ASSERT_EQ(result, std::optional<bool>(true));
    EXPECT_TRUE(IsPng(file));

    // Clears the first answer, so that a callback that did not run shows up as an empty optional.
    result.reset();
    Renderer::Shutdown();  // nothing to draw with: the caller hears of the failure
    ScreenCapture::CaptureScreenshot("shots/none.png", [&](bool ok) { result = ok; });
    h.Frames(1);
    EXPECT_EQ(result, std::optional<bool>(false));
}

}  // namespace
}  // namespace gh
