// glassharbor in a browser page: the player run a frame at a time on the browser's animation
// frames. The page (web/index.html) passes the options as the program's arguments: the content
// and data folders of the page's file system, and what its address asks for (a play script...).
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Frontend.h"
#include "app/ObjectPath.h"
#include "app/Player.h"
#include "data/time/TrustedTimeSettings.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/web/BrowserRequests.h"
#include "engine/backend/web/BrowserStorage.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/object/GameObject.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/GraphicTree.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace {

// A play script runs on fixed steps as fast as the page allows: frames until this much of the
// browser's frame has gone, so the page still draws and answers between them (one frame only
// while a web request is out, so that its answer comes after a real-time wait, as in play).
constexpr double kScriptBudgetSeconds = 0.012;

struct Page {
    gh::app::Player player;
    bool script = false;
    bool held = false;  // a screenshot waits for the page to look at the canvas
    long frames = 0;
    // How long the game's frames took (milliseconds), for the page's measurements.
    double lastStepMs = 0, worstStepMs = 0, totalStepMs = 0;
    long steps = 0;
    std::string scene;
    bool keyboard = false;  // the page's keyboard field is asked for
    // The rest of the content (what the title does not need) is on its way or asked for.
    bool restExpected = false, restAsked = false;
    long titleFrames = 0;  // frames since the start scene gave way
};
Page& ThePage() {
    static Page page;
    return page;
}

// The address of the JSON time service the page was told to use (?time-service=), or "".
// clang-format off
EM_JS(char*, gh_web_time_service, (), {
    const address = Module.ghTimeService || "";
    return address ? Module.ghAllocText(address) : 0;
});
// clang-format on

// The rest of the content the page fetches after the title: what each file is, as JSON
// {"files": {"images/rooms/hut.png": [width, height], ...}, "scenes": [...]}, or 0 when the page
// has it all (a play script's page fetches everything before the game starts).
// clang-format off
EM_JS(char*, gh_web_rest_manifest, (), {
    const rest = Module.ghRest;
    return rest && !rest.arrived ? Module.ghAllocText(JSON.stringify(rest.manifest)) : 0;
});
EM_JS(void, gh_web_fetch_rest, (int waiting), {
    if (Module.ghFetchRest) Module.ghFetchRest(waiting != 0);
});
// clang-format on

// The page's own data, but held to sizes that fit a game's content all the same.
constexpr size_t kRestManifestLimit = 16 << 20;
constexpr size_t kRestFileLimit = 200000;

void ExpectRest() {
    char* text = gh_web_rest_manifest();
    if (!text) return;
    std::string manifest = text;
    std::free(text);
    gh::ContentPath::Arriving arriving;
    try {
        if (manifest.size() > kRestManifestLimit) throw std::runtime_error("too large");
        gh::Json j = gh::ParseContentJson(manifest, "the rest's manifest");
        if (j.at("files").size() > kRestFileLimit) throw std::runtime_error("too many files");
        for (const auto& [path, size] : j.at("files").items())
            arriving.files[path] = {size.at(0).get<uint32_t>(), size.at(1).get<uint32_t>()};
        for (const auto& scene : j.at("scenes")) arriving.scenes.insert(scene.get<std::string>());
    } catch (const std::exception& e) {
        // The page then fetches the rest before the game can want it, as a script's page does.
        std::cerr << "glassharbor: the page's list of the rest of the content is unreadable (" << e.what()
                  << ")\n";
        return;
    }
    // A scene that needs the rest asks for it at once and shows the wait.
    arriving.wanted = [] {
        ThePage().restAsked = true;
        gh_web_fetch_rest(1);
    };
    gh::ContentPath::Expect(std::move(arriving));
    ThePage().restExpected = true;
}

// Once the title has been up for a moment the rest is fetched: the first screens get the
// connection to themselves.
constexpr long kTitleFramesBeforeRest = 30;

void AskForRestAfterTitle() {
    Page& page = ThePage();
    if (!page.restExpected || page.restAsked) return;
    gh::Scene* active = gh::SceneManager::GetActiveScene();
    const auto& scenes = gh::SceneManager::BuildScenes();
    if (!active || scenes.empty() || active->name == scenes.front()) return;
    if (++page.titleFrames < kTitleFramesBeforeRest) return;
    page.restAsked = true;
    gh_web_fetch_rest(0);
}

void UseTimeService() {
    char* address = gh_web_time_service();
    if (!address) return;
    std::string url = address;
    std::free(address);
    auto colon = url.find("://");
    if (colon == std::string::npos) return;
    std::string host = url.substr(colon + 3);
    while (!host.empty() && host.back() == '/') host.pop_back();
    TrustedTimeSettings::SetTimeServiceOverride(std::make_pair(url.substr(0, colon), host));
}

// A phone shows its keyboard for a field of the page: the page's hidden one, while a field of
// the game's is being edited.
EM_JS(void, gh_web_keyboard, (int on), {
    if (Module.ghKeyboard) Module.ghKeyboard(on != 0);
});

EM_JS(void, gh_web_exited, (int code), {
    if (Module.ghExited) Module.ghExited(code);
});

// True when the page looks at each screenshot (a test driver): the run waits for it.
EM_JS(int, gh_web_screenshot_taken, (const char* path), {
    if (!Module.ghScreenshot) return 0;
    Module.ghScreenshot(UTF8ToString(path));
    return 1;
});

void End() {
    emscripten_cancel_main_loop();
    gh_web_keyboard(0);
    int code = ThePage().player.Finish();
    gh::BrowserStorage::Flush();
    gh_web_exited(code);
}

// One frame of the browser's: one of the game's, or for a play script as many as fit in the
// budget, of which only the last is drawn.
void Frame() {
    Page& page = ThePage();
    if (page.held) return;
    ++page.frames;
    // A screen left alone rests at half the rate, as the desktop window does.
    if (!page.script && gh::Renderer::IsResting() && page.frames % 2) return;
    const auto start = std::chrono::steady_clock::now();
    if (page.script) gh::Renderer::SetWindowDrawing(false);
    bool more = true;
    do {
        const auto before = std::chrono::steady_clock::now();
        more = page.player.Step();
        page.lastStepMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
        page.worstStepMs = std::max(page.worstStepMs, page.lastStepMs);
        page.totalStepMs += page.lastStepMs;
        ++page.steps;
        if (!more) break;
        if (const std::string& shot = page.player.lastScreenshot(); !shot.empty())
            if (gh_web_screenshot_taken(shot.c_str())) {
                page.held = true;
                break;
            }
    } while (page.script && gh::BrowserRequestsInFlight() == 0 &&
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
                 kScriptBudgetSeconds);
    if (page.script) {
        gh::Renderer::SetWindowDrawing(true);
        if (more) gh::Renderer::DrawFrame();
    }
    if (!more) return End();
    AskForRestAfterTitle();
    const bool editing = gh::Input::focusedField() != nullptr;
    if (editing != page.keyboard) {
        page.keyboard = editing;
        gh_web_keyboard(editing);
    }
}

}  // namespace

// The rest of the content is in the page's file system now: the scenes waiting for it load.
extern "C" EMSCRIPTEN_KEEPALIVE void gh_web_rest_arrived() { gh::ContentPath::Arrived(); }

// The page has looked at the screenshot: the script goes on.
extern "C" EMSCRIPTEN_KEEPALIVE void gh_web_resume() { ThePage().held = false; }

// What the page's measurements and test driver read: the active scene, and the frames' times.
extern "C" EMSCRIPTEN_KEEPALIVE const char* gh_web_scene() {
    gh::Scene* active = gh::SceneManager::GetActiveScene();
    ThePage().scene = active ? active->name : "";
    return ThePage().scene.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE double gh_web_frame_ms(int which) {
    const Page& page = ThePage();
    switch (which) {
        case 0:
            return page.lastStepMs;
        case 1:
            return page.worstStepMs;
        case 2:
            return page.steps ? page.totalStepMs / static_cast<double>(page.steps) : 0;
        default:
            return static_cast<double>(page.steps);
    }
}
extern "C" EMSCRIPTEN_KEEPALIVE void gh_web_reset_frame_ms() {
    Page& page = ThePage();
    page.worstStepMs = page.totalStepMs = 0;
    page.steps = 0;
}

// Where an object's centre is on the reference screen (x right, y down, in reference pixels), so
// a driver can touch it through the page; false when there is no such object with a rectangle.
extern "C" EMSCRIPTEN_KEEPALIVE int gh_web_locate(const char* path, float* xy) {
    gh::GameObject* found = gh::app::ObjectPath::Find(path);
    auto* rect = found ? dynamic_cast<gh::RectTransform*>(found->transform()) : nullptr;
    if (!rect) return 0;
    gh::GraphicTree::Prepare();
    gh::Vec2 centre = rect->worldCenter();
    xy[0] = centre.x;
    xy[1] = gh::RectTransform::kReferenceSize.y - centre.y;
    return found->activeInHierarchy() ? 1 : 0;
}

// What a phone's keyboard typed into the page's field, and the keys it sends no key event for.
extern "C" EMSCRIPTEN_KEEPALIVE void gh_web_type(const char* text) { gh::Input::TypeCharacters(text); }
extern "C" EMSCRIPTEN_KEEPALIVE void gh_web_key(const char* name) { gh::app::Frontend::KeyRelease(name); }

// The browser's back (a phone's back key, the history's back) is the game's Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void gh_web_back() { gh::app::Frontend::KeyRelease("Escape"); }

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Page& page = ThePage();
    if (std::string problem = gh::BrowserStorage::Problem(); !problem.empty()) {
        std::cerr << "glassharbor: this browser keeps no saves (" << problem
                  << "); the game does not start, or a whole session would be lost\n";
        gh_web_exited(1);
        return 1;
    }
    for (const std::string& arg : args)
        if (arg == "--script" || arg.starts_with("--script=")) page.script = true;
    // A test's records stored before the game reads anything (?prefs-set=KEY TEXT), as the
    // desktop's test runner stores them with the tool.
    std::vector<std::string> playerArgs;
    for (const std::string& arg : args) {
        if (!arg.starts_with("--prefs-set=")) {
            playerArgs.push_back(arg);
            continue;
        }
        std::string entry = arg.substr(12);
        auto space = entry.find(' ');
        gh::Folders::SetDataDir(gh::BrowserStorage::kFolder);
        gh::Prefs::SetString(entry.substr(0, space),
                             space == std::string::npos ? "" : entry.substr(space + 1));
        if (!gh::Prefs::Save()) std::cerr << "glassharbor: cannot store " << entry.substr(0, space) << "\n";
    }
    page.player.SetFixedSteps(page.script);
    UseTimeService();
    ExpectRest();
    if (!page.player.Start(playerArgs)) {
        gh_web_exited(page.player.Finish());
        return 0;
    }
    gh::BrowserStorage::AttachToFrameLoop();
    // 0 frames a second: the browser's animation frames pace the loop.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
