#pragma once
#include <chrono>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace gh {

// The player's window: the 1080 x 1920 reference screen scaled to fit, letterboxed, drawn with
// vsync. Its events go to Input: the left button (and touch) as the pointer, keys by name, and
// typed text while an input field is being edited. A change of its size (full screen included)
// keeps the letterbox: the logical size is kept by the renderer at every size.
class SdlWindow {
  public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(int width, int height, const std::string& title, std::string* error);
    SDL_Renderer* renderer() const { return renderer_; }
    void Present();
    // Desktop-sized full screen or the window; false (logged) when the window system refuses.
    // The window's size is read back from the window system: a full screen that leaves the
    // window as it was is undone and refused, and SDL is told the size the window really has.
    bool SetFullScreen(bool on);
    // How long a full-screen change may take to reach the window before it counts as not made.
    static inline std::chrono::milliseconds settleTime{500};
    // Hands pending events to Input; true when the window was asked to close.
    bool Pump();
    // True once after the window was uncovered, resized or shown again: its frame must be drawn
    // even if nothing in it changed.
    bool TakeRedrawRequest() {
        bool r = redraw_;
        redraw_ = false;
        return r;
    }

    // A point in the renderer's logical (reference, y down) pixels as a reference point (y up).
    static Vec2 ToReference(float x, float y);

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool redraw_ = true;
};

}  // namespace gh
