/*
 * Collects screenshot requests during a frame and serves them together from a frame hook.
 * CaptureScreenshot queues a request and attaches TakePending the first time it is needed;
 * TakePending saves each picture through SaveNow and reports the result to the request's callback.
 * SaveNow can also be called directly, without the queue.
 */
#include "engine/services/ScreenCapture.h"

#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/Folders.h"
#include "engine/time/FrameLoop.h"

namespace gh {

namespace {
struct Request {
    std::filesystem::path file;
    std::function<void(bool)> done;
};
struct CaptureState {
    std::vector<Request> pending;
    FrameHookId hook = 0;
};
CaptureState& State() {
    static CaptureState s;
    return s;
}
GH_STATIC_RESET([] {
    auto& s = State();
    s.pending.clear();
    // The id must go back to 0 along with the removal, since CaptureScreenshot attaches a hook
    // only when it finds 0.
    if (s.hook) RemoveFrameHook(s.hook);
    s.hook = 0;
});

void TakePending() {
    std::vector<Request> requests;
    // The queue is emptied before any callback runs, so a callback may ask for another screenshot
    // without disturbing this loop; that one waits for the next run of the hook.
    requests.swap(State().pending);
    for (auto& r : requests) {
        bool ok = ScreenCapture::SaveNow(r.file);
        if (r.done) FrameLoop::Guard("screenshot callback", [&] { r.done(ok); });
    }
}
}  // namespace

std::filesystem::path ScreenCapture::Resolve(const std::filesystem::path& file) {
    // "shot.png" becomes a file in the data folder; an absolute path is kept unchanged.
    return file.is_absolute() ? file : Folders::DataDir() / file;
}

bool ScreenCapture::SaveNow(const std::filesystem::path& file) {
    auto path = Resolve(file);
    if (!Renderer::SaveScreenshot(path)) return false;
    Log::Info("screenshot: " + path.string());
    return true;
}

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& file, std::function<void(bool)> done) {
    auto& s = State();
    if (!s.hook) s.hook = AttachToFrame(FrameSlot::ScreenCapture, TakePending);
    s.pending.push_back({file, std::move(done)});
}

}  // namespace gh
