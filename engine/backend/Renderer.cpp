#include "engine/backend/Renderer.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/backend/PostProcess.h"
#include "engine/backend/headless/SoftwareTarget.h"
#include "engine/backend/sdl/CanvasPainter.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GraphicTree.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace gh {

namespace {
struct RendererState {
    bool headless = false;  // the headless screen is made when first drawn on
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SoftwareTarget> picture;  // the headless screen, or the window's screenshots
    std::unique_ptr<CanvasPainter> painter;
    std::unique_ptr<CanvasPainter> picturePainter;  // window runs only
    FrameHookId inputHook = 0, drawHook = 0;
    RenderStats none;
    // The window's last shown frame, so an unchanged one is neither drawn nor shown again, and
    // when the next frame is due.
    std::string shownKey;
    // What each drawn entry of that frame showed, and where, so a frame in which only some
    // entries changed is drawn again only where they were and are.
    struct Shown {
        std::string key;
        Rect rect;
    };
    std::vector<Shown> shown;
    bool fullScreen = false;
    bool fullScreenRefused = false;  // the window system kept the window's size this run
    bool windowDrawing = true;
    std::chrono::steady_clock::time_point nextFrame{};
    // Window frames counted, and the last with the player's activity.
    int64_t frame = 0, activeFrame = 0;
};
RendererState& State() {
    static RendererState s;
    return s;
}
GH_STATIC_RESET([] { Renderer::Shutdown(); });

Color Background() {
    auto cameras = Camera::allCameras();
    return cameras.empty() ? Color::black() : cameras.front()->backgroundColor;
}

bool MakePicture(std::string* error) {
    auto target = std::make_unique<SoftwareTarget>();
    if (!target->Create(error)) return false;
    State().picture = std::move(target);
    return true;
}

// The headless painter and its screen, made on the first drawing.
CanvasPainter* HeadlessPainter(std::string* error) {
    auto& s = State();
    if (s.painter) return s.painter.get();
    if (!s.picture && !MakePicture(error)) return nullptr;
    s.painter = std::make_unique<CanvasPainter>(s.picture->renderer(), false, s.picture->surface());
    return s.painter.get();
}

template <class T>
void Put(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

// Frames without the player's activity after which a window rests at half the frame rate.
constexpr int64_t kRestAfterFrames = 180;

// The rectangles to draw again, fewer and larger: overlapping or nearly touching ones are
// joined, and past a handful the pair whose join adds least is joined, so one frame draws a few
// regions (each a pass over the entries) rather than many.
std::vector<Rect> MergeAreas(std::vector<Rect> areas) {
    constexpr size_t kMostAreas = 6;
    constexpr float kNear = 16;  // reference units
    auto area = [](const Rect& r) { return r.width * r.height; };
    if (areas.size() > 64) {
        Rect all = areas.front();
        for (const Rect& r : areas) all = Union(all, r);
        return {all};
    }
    auto near = [&](const Rect& a, const Rect& b) {
        return a.x <= b.xMax() + kNear && b.x <= a.xMax() + kNear && a.y <= b.yMax() + kNear &&
               b.y <= a.yMax() + kNear;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size() && !joined; ++i)
            for (size_t j = i + 1; j < areas.size() && !joined; ++j) {
                Rect u = Union(areas[i], areas[j]);
                if (near(areas[i], areas[j]) || area(u) <= area(areas[i]) + area(areas[j])) {
                    areas[i] = u;
                    areas.erase(areas.begin() + static_cast<long>(j));
                    joined = true;
                }
            }
    }
    while (areas.size() > kMostAreas) {
        size_t bi = 0, bj = 1;
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                float added = area(Union(areas[i], areas[j])) - area(areas[i]) - area(areas[j]);
                if (added < best) best = added, bi = i, bj = j;
            }
        areas[bi] = Union(areas[bi], areas[bj]);
        areas.erase(areas.begin() + static_cast<long>(bj));
    }
    return areas;
}

// Without vsync (a software window, a virtual display) frames would follow each other as fast
// as they can be made; wait for the next sixtieth of a second instead, or the next thirtieth
// while the window rests.
void PaceWindowFrame() {
#ifdef __EMSCRIPTEN__
    return;  // the browser's animation frames pace the page
#endif
    auto& s = State();
    const auto frame = std::chrono::microseconds(Renderer::IsResting() ? 33333 : 16667);
    auto now = std::chrono::steady_clock::now();
    if (now < s.nextFrame) {
        std::this_thread::sleep_until(s.nextFrame);
        s.nextFrame += frame;
    } else {
        s.nextFrame = now + frame;
    }
}
}  // namespace

bool Renderer::InitWindow(int width, int height, const std::string& title) {
    Shutdown();
    auto window = std::make_unique<SdlWindow>();
    std::string error;
    if (!window->Open(width, height, title, &error)) {
        Log::Error("cannot open a window: " + error);
        return false;
    }
    State().painter = std::make_unique<CanvasPainter>(window->renderer(), true);
    State().window = std::move(window);
    Screen::SetSize(width, height);
    return true;
}

bool Renderer::InitHeadless() {
    Shutdown();
    // The 1080 x 1920 screen costs memory a run may never draw on: it is made at the first frame.
    State().headless = true;
    return true;
}

void Renderer::Shutdown() {
    auto& s = State();
    if (s.inputHook) RemoveFrameHook(s.inputHook);
    if (s.drawHook) RemoveFrameHook(s.drawHook);
    s.inputHook = s.drawHook = 0;
    // Painters first: their textures belong to the renderers below.
    s.painter.reset();
    s.picturePainter.reset();
    s.picture.reset();
    s.window.reset();
    s.headless = false;
    s.fullScreen = false;
    s.fullScreenRefused = false;
    s.windowDrawing = true;
    s.shownKey.clear();
    s.shown.clear();
    s.frame = s.activeFrame = 0;
}

bool Renderer::IsResting() {
    auto& s = State();
    return s.window && s.frame - s.activeFrame > kRestAfterFrames;
}

bool Renderer::IsInitialized() { return State().painter != nullptr || State().headless; }
bool Renderer::IsHeadless() { return State().headless; }

void Renderer::AttachToFrameLoop() {
    auto& s = State();
    Input::AttachToFrameLoop();
    if (!s.window || s.inputHook) return;
    s.inputHook = AttachToFrame(FrameSlot::PlatformEvents, [] {
        if (PumpEvents()) FrameLoop::RequestQuit();
    });
    s.drawHook = AttachToFrame(FrameSlot::Drawing, [] { DrawFrame(); });
}

void Renderer::DrawFrame() {
    auto& s = State();
    if (s.headless) {
        std::string error;
        CanvasPainter* painter = HeadlessPainter(&error);
        if (!painter) {
            Log::Error("cannot make the headless screen: " + error);
            return;
        }
        painter->Paint(GraphicTree::Collect(GraphicTree::Prepare()), Background());
        PostProcess::Apply(s.picture->renderer(), s.picture->surface());
        return;
    }
    if (!s.painter || !s.windowDrawing) return;
    ++s.frame;
    if (Input::TakeActivity()) s.activeFrame = s.frame;
    auto entries = GraphicTree::Collect(GraphicTree::Prepare());
    Color background = Background();
    std::string key;
    Put(key, background);
    float effects[] = {PostProcess::blur(), PostProcess::bloom()};
    Put(key, effects);
    std::vector<RendererState::Shown> shown(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        shown[i].key = CanvasPainter::EntryKey(entries[i]);
        key += shown[i].key;
    }
    bool redraw = s.window->TakeRedrawRequest();
    if (redraw) s.activeFrame = s.frame;  // the window was shown, resized or uncovered
    if (key == s.shownKey && !redraw) {
        PaceWindowFrame();
        return;
    }
    // Only some entries moved or changed (a bobbing arrow, twinkling stars, a breathing button,
    // a list made again as it was): draw again where each was and is, when the window's pixels
    // stay between frames and no effect covers the screen. Entries are compared by place in the
    // drawing order, so one coming or going marks those after it.
    std::vector<Rect> changed;
    bool whole =
        redraw || !s.painter->drawsInMemory() || effects[0] != 0 || effects[1] != 0 ||
        s.shownKey.compare(0, sizeof(Color) + sizeof effects, key, 0, sizeof(Color) + sizeof effects) != 0;
    const bool compared = !whole;  // the loop below places every changed entry
    for (size_t i = 0; i < std::max(shown.size(), s.shown.size()) && !whole; ++i) {
        const bool before = i < s.shown.size(), now = i < shown.size();
        if (before && now && s.shown[i].key == shown[i].key) continue;
        if (now) shown[i].rect = s.painter->Bounds(entries[i]);
        for (const Rect* r : {before ? &s.shown[i].rect : nullptr, now ? &shown[i].rect : nullptr})
            if (r && r->width > 0 && r->height > 0) changed.push_back(*r);
    }
    std::vector<Rect> areas;
    if (!whole) {
        areas = MergeAreas(std::move(changed));
        float drawn = 0;
        for (const Rect& r : areas) drawn += r.width * r.height;
        const Vec2 screen = RectTransform::kReferenceSize;
        // A change over most of the screen is drawn whole.
        whole = drawn > 0.5f * screen.x * screen.y;
    }
    s.painter->Paint(entries, background, whole ? nullptr : &areas);
    // Where each entry was drawn, for the next frame's comparison: an entry showing what it
    // showed before is where it was.
    for (size_t i = 0; i < shown.size(); ++i)
        if (i < s.shown.size() && s.shown[i].key == shown[i].key)
            shown[i].rect = s.shown[i].rect;
        else if (!compared)
            shown[i].rect = s.painter->Bounds(entries[i]);
    PostProcess::Apply(s.window->renderer());
    s.window->Present();
    s.shownKey = std::move(key);
    s.shown = std::move(shown);
    PaceWindowFrame();
}

namespace {
// Draws the current state on the software picture (made on first use in a window run).
bool PaintPicture(const std::string& what) {
    auto& s = State();
    if (!Renderer::IsInitialized()) {
        Log::Error(what + ": the renderer is not started");
        return false;
    }
    std::string error;
    CanvasPainter* painter = s.headless ? HeadlessPainter(&error) : s.painter.get();
    if (!painter || (!s.picture && !MakePicture(&error))) {
        Log::Error(what + ": " + error);
        return false;
    }
    if (s.window) {
        if (!s.picturePainter)
            s.picturePainter =
                std::make_unique<CanvasPainter>(s.picture->renderer(), false, s.picture->surface());
        painter = s.picturePainter.get();
    }
    painter->Paint(GraphicTree::Collect(GraphicTree::Prepare()), Background());
    PostProcess::Apply(s.picture->renderer(), s.picture->surface());
    return true;
}
}  // namespace

namespace {
// A window run takes a picture now and then (a screenshot, a pixel read): its screen and the
// textures drawn on it would double what the window holds, so they go once it is read.
void ReleasePicture() {
    auto& s = State();
    if (!s.window) return;
    s.picturePainter.reset();
    s.picture.reset();
}
}  // namespace

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!PaintPicture("screenshot " + file.string())) return false;
    std::string error;
    bool saved = State().picture->SavePng(file, &error);
    ReleasePicture();
    if (!saved) {
        Log::Error("screenshot " + file.string() + ": " + error);
        return false;
    }
    return true;
}

bool Renderer::ReadPixel(Vec2 point, Color* color) {
    if (!PaintPicture("reading a pixel")) return false;
    SDL_Surface* surface = State().picture->surface();
    int x = static_cast<int>(std::floor(point.x));
    int y = static_cast<int>(std::floor(RectTransform::kReferenceSize.y - point.y));
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        Log::Error("reading a pixel: (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
                   ") is off the screen");
        ReleasePicture();
        return false;
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    *color = {r / 255.0f, g / 255.0f, b / 255.0f, 1};
    ReleasePicture();
    return true;
}

bool Renderer::PumpEvents() { return State().window ? State().window->Pump() : false; }

void Renderer::SetFullScreen(bool on) {
    auto& s = State();
    // Asked once and not carried out, it is not asked again: each try holds the frame a while.
    if (on && s.fullScreenRefused) return;
    if (s.window && !s.window->SetFullScreen(on)) {
        if (on) s.fullScreenRefused = true;
        return;
    }
    if (s.fullScreen != on) Log::Info(on ? "full screen on" : "full screen off");
    s.fullScreen = on;
}

bool Renderer::IsFullScreen() { return State().fullScreen; }
bool Renderer::FullScreenRefused() { return State().fullScreenRefused; }

void Renderer::SetWindowDrawing(bool on) { State().windowDrawing = on; }

bool Renderer::CanGoFullScreen() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    return false;
#else
    return true;
#endif
}

const RenderStats& Renderer::stats() { return State().painter ? State().painter->stats() : State().none; }

}  // namespace gh
