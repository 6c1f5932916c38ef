#include "engine/backend/web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/time/FrameLoop.h"

namespace gh {

namespace {
// clang-format off
EM_JS(char*, gh_web_storage_problem, (), {
    const problem = Module.ghStorage ? Module.ghStorage.error : "the page did not set up the saves' folder";
    return problem ? Module.ghAllocText(problem) : 0;
});
// clang-format on

EM_JS(void, gh_web_storage_flush, (), {
    if (Module.ghStorage) Module.ghStorage.flush();
});
}  // namespace

std::string BrowserStorage::Problem() {
    char* text = gh_web_storage_problem();
    std::string problem = text ? text : "";
    std::free(text);
    return problem;
}

void BrowserStorage::Flush() { gh_web_storage_flush(); }

void BrowserStorage::AttachToFrameLoop() {
    // After the end-of-frame saves and the drawing: everything the frame wrote goes together.
    static FrameHookId hook = 0;
    if (!hook) hook = AttachToFrame(FrameSlot::StorageFlush, [] { Flush(); });
}

}  // namespace gh
