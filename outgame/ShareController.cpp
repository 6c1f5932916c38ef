/*
 * Takes a screenshot and opens the share sheet with it and the text. The coroutine treats the
 * file's appearance as the sign that the capture is done, which is why it deletes any old file
 * first.
 */
#include "outgame/ShareController.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/object/Registry.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/ShareSheet.h"
#include "engine/task/Awaitables.h"

GH_COMPONENT(ShareController, "ShareController");

void ShareController::Share(const std::string& tweetText) { StartCoroutine(ShareRoutine(tweetText)); }

// Takes the text by value, as the caller's string may be gone before the wait ends.
gh::Task<void> ShareController::ShareRoutine(std::string tweetText) {
    const std::filesystem::path image = gh::Folders::DataDir().string() + "/" + IMAGE_FILE;
    std::error_code ec;
    // An old picture must not be shared in place of the new one.
    std::filesystem::remove(image, ec);
    if (ec) gh::Log::Warning("share: cannot delete " + image.string() + ": " + ec.message());
    gh::ScreenCapture::CaptureScreenshot(IMAGE_FILE);
    co_await gh::WaitUntil([image] {
        std::error_code missing;
        return std::filesystem::exists(image, missing);
    });
    gh::ShareSheet::Share(tweetText, image);
}
