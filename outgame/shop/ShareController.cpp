#include "outgame/shop/ShareController.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/object/Registry.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/ShareSheet.h"
#include "engine/task/Awaitables.h"
#include "engine/time/FrameLoop.h"

GH_COMPONENT(ShareController, "ShareController");

void ShareController::Share(const std::string& tweetText, std::function<void()> shared) {
    std::filesystem::path image = gh::Folders::DataDir().string() + "/" + IMAGE_FILE;
    StartCoroutine(ShareRoutine(tweetText, std::move(image), std::move(shared)));
}

// The path comes in as a parameter: temporaries with destructors inside a coroutine (in local
// initializers, or a lambda in an awaited expression) are not safe with every compiler we build with.
gh::Task<void> ShareController::ShareRoutine(std::string tweetText, std::filesystem::path image,
                                             std::function<void()> shared) {
    std::error_code ec;
    // An old picture must not be shared in place of the new one.
    std::filesystem::remove(image, ec);
    if (ec) gh::Log::Warning("share: cannot delete " + image.string() + ": " + ec.message());
    gh::ScreenCapture::CaptureScreenshot(IMAGE_FILE);
    // Checked once a frame, with no temporaries in the awaited expression (see above).
    while (!std::filesystem::exists(image, ec)) co_await gh::NextFrame();
    gh::ShareSheet::Share(tweetText, image);
    if (shared) gh::FrameLoop::Guard("share callback", shared);
}
