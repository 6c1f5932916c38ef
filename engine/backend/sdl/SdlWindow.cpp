#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/backend/sdl/WindowSystemSize.h"
#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace gh {

namespace {
bool HasGraphicsDevice() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's WebGL
#endif
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}
}  // namespace

SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || renderer_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(int width, int height, const std::string& title, std::string* error) {
    // Reads SDL's error at the point of failure; whatever was already created is left for the
    // destructor.
    auto fail = [&] {
        if (error) *error = SDL_GetError();
        return false;
    };
    const bool device = HasGraphicsDevice();
    // Software drawing shows its frames through the window system's shared memory, not through
    // OpenGL (which would load a software rasteriser as large as the game).
    if (!device) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail();
    // SDL applies this hint to a texture when the texture is created, so it is set before there
    // are any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail();
    // Without a graphics device (a virtual display, a server) an accelerated renderer is a
    // software rasteriser of OpenGL, which costs far more memory and time than drawing in software.
    if (device)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Also the fallback when a graphics device exists but the accelerated renderer could not be
    // made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail();
    // The logical size letterboxes the reference screen and maps mouse events into it.
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(RectTransform::kReferenceSize.x),
                             static_cast<int>(RectTransform::kReferenceSize.y));
    // SDL can start with text input already on; Pump turns it on once a field has focus.
    SDL_StopTextInput();
    return true;
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

bool SdlWindow::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("cannot change full screen: ") + SDL_GetError());
        return false;
    }
    redraw_ = true;
    // SDL now holds the size it asked for; the window system carries the change out in its own
    // time, or never (X without a window manager).
    int wanted[2] = {}, real[2] = {};
    SDL_GetWindowSize(window_, &wanted[0], &wanted[1]);
    const auto until = std::chrono::steady_clock::now() + settleTime;
    for (;;) {
        WindowSystemSize(window_, &real[0], &real[1]);
        if ((real[0] == wanted[0] && real[1] == wanted[1]) || std::chrono::steady_clock::now() >= until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (real[0] == wanted[0] && real[1] == wanted[1]) return true;
    // The window kept its size: SDL's layout of the picture and its mapping of the pointer go back
    // to the window as it is, and a full screen that did not happen is undone.
    if (on) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, real[0], real[1]);
    Screen::SetSize(real[0], real[1]);
    if (!on) return true;
    Log::Warning("full screen is not available here: the window stayed " + std::to_string(real[0]) + " x " +
                 std::to_string(real[1]) + " (no window manager carried the change out)");
    return false;
}

// Flips y about the screen height of 1920: a point at the top, y 0, becomes 1920, and one at 1920
// becomes 0.
Vec2 SdlWindow::ToReference(float x, float y) { return {x, RectTransform::kReferenceSize.y - y}; }

bool SdlWindow::Pump() {
    // Follows the focused field, calling SDL only when the state differs. Focus gained from an
    // event below takes effect at the next Pump.
    bool editing = Input::focusedField() != nullptr;
    if (editing != static_cast<bool>(SDL_IsTextInputActive()))
        editing ? SDL_StartTextInput() : SDL_StopTextInput();
    // A close request does not end the loop, so events queued behind it still reach Input.
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED comes for resizes by the user and by the program alike. The redraw
                // below is asked for on every window event, not just this one.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Screen::SetSize(e.window.data1, e.window.data2);
                redraw_ = true;
                break;
            // What was drawn into render targets, or the textures themselves, may be lost here.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                redraw_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) Input::Press(ToReference(e.button.x, e.button.y));
                if (e.button.button == SDL_BUTTON_RIGHT)
                    Input::PressSecondary(ToReference(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::Release(ToReference(e.button.x, e.button.y));
                if (e.button.button == SDL_BUTTON_RIGHT)
                    Input::ReleaseSecondary(ToReference(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                // Natural scrolling reports the wheel the other way round.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::Scroll(
                    Vec2(flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)));
                break;
            }
            case SDL_MOUSEMOTION:
                Input::Move(ToReference(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                // Names come from the key symbol, so they follow the keyboard layout. A held key
                // repeats this event, and the repeats are passed on too.
                Input::KeyDown(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                Input::KeyUp(SDL_GetKeyName(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                Input::TypeCharacters(e.text.text);
                break;
            default:
                break;
        }
    }
    return quit;
}

}  // namespace gh
