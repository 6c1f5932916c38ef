#include "engine/backend/Renderer.h"

#include <SDL.h>

#include <cmath>
#include <memory>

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
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SoftwareTarget> picture;  // the headless screen, or the window's screenshots
    std::unique_ptr<CanvasPainter> painter;
    std::unique_ptr<CanvasPainter> picturePainter;  // window runs only
    FrameHookId inputHook = 0, drawHook = 0;
    RenderStats none;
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
}  // namespace

bool Renderer::InitWindow(int width, int height, const std::string& title) {
    Shutdown();
    auto window = std::make_unique<SdlWindow>();
    std::string error;
    if (!window->Open(width, height, title, &error)) {
        Log::Error("cannot open a window: " + error);
        return false;
    }
    State().painter = std::make_unique<CanvasPainter>(window->renderer());
    State().window = std::move(window);
    Screen::SetSize(width, height);
    return true;
}

bool Renderer::InitHeadless() {
    Shutdown();
    std::string error;
    if (!MakePicture(&error)) {
        Log::Error("cannot make the headless screen: " + error);
        return false;
    }
    State().painter = std::make_unique<CanvasPainter>(State().picture->renderer());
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
}

bool Renderer::IsInitialized() { return State().painter != nullptr; }
bool Renderer::IsHeadless() { return State().painter && !State().window; }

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
    if (!s.painter) return;
    GraphicTree::Prepare();
    s.painter->Paint(GraphicTree::Collect(), Background());
    PostProcess::Apply(s.window ? s.window->renderer() : s.picture->renderer());
    if (s.window) s.window->Present();
}

namespace {
// Draws the current state on the software picture (made on first use in a window run).
bool PaintPicture(const std::string& what) {
    auto& s = State();
    if (!s.painter) {
        Log::Error(what + ": the renderer is not started");
        return false;
    }
    std::string error;
    if (!s.picture && !MakePicture(&error)) {
        Log::Error(what + ": " + error);
        return false;
    }
    CanvasPainter* painter = s.painter.get();
    if (s.window) {
        if (!s.picturePainter) s.picturePainter = std::make_unique<CanvasPainter>(s.picture->renderer());
        painter = s.picturePainter.get();
    }
    GraphicTree::Prepare();
    painter->Paint(GraphicTree::Collect(), Background());
    PostProcess::Apply(s.picture->renderer());
    return true;
}
}  // namespace

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    if (!PaintPicture("screenshot " + file.string())) return false;
    std::string error;
    if (!State().picture->SavePng(file, &error)) {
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
        return false;
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    *color = {r / 255.0f, g / 255.0f, b / 255.0f, 1};
    return true;
}

bool Renderer::PumpEvents() { return State().window ? State().window->Pump() : false; }

const RenderStats& Renderer::stats() { return State().painter ? State().painter->stats() : State().none; }

}  // namespace gh
