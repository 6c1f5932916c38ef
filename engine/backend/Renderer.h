#pragma once
#include <filesystem>
#include <string>

#include "engine/backend/RenderStats.h"
#include "engine/core/Math.h"

namespace gh {

// Draws the user interface: in a window (the 1080 x 1920 reference screen scaled to fit,
// letterboxed, vsync) or headless on a software picture of the reference size, with the same
// drawing code, so screenshots exist without a display.
//
//   Renderer::InitWindow(540, 960, "Title") or Renderer::InitHeadless();
//   Renderer::AttachToFrameLoop();   // events in the Input phase, drawing in the Draw phase
//   ... frames ...
//   Renderer::SaveScreenshot("shots/title.png");
//   Renderer::Shutdown();
class Renderer {
  public:
    // False (with the reason logged) when no window can be opened, e.g. without a display.
    static bool InitWindow(int width, int height, const std::string& title);
    static bool InitHeadless();
    static void Shutdown();
    static bool IsInitialized();
    static bool IsHeadless();

    // In a window: pumps events into Input each frame (a close request ends the frame loop) and
    // draws each frame. Headless frames are drawn only when a screenshot or DrawFrame asks, so
    // long headless runs cost no drawing.
    static void AttachToFrameLoop();

    // Draws the current state of the loaded scenes now (and shows it, in a window).
    static void DrawFrame();
    // Draws the current state and writes it as a 1080 x 1920 PNG; false (logged) on failure.
    static bool SaveScreenshot(const std::filesystem::path& file);
    // Draws the current state as a screenshot would and reads the colour drawn at `point`
    // (reference units, y up); false (logged) when nothing can be drawn or the point is off screen.
    static bool ReadPixel(Vec2 point, Color* color);
    // Hands pending window events to Input; true when the window was asked to close.
    static bool PumpEvents();

    // Full screen at the desktop's size, or back to the window; the reference screen stays
    // letterboxed at its aspect either way. Headless runs only record the wish.
    static void SetFullScreen(bool on);
    static bool IsFullScreen();
    // Whether the game runs in a window that can go full screen (not on a phone, whose screen
    // is always full).
    static bool CanGoFullScreen();
    // True once a window that was asked to go full screen kept its size (X without a window
    // manager): full screen is not available in this run and is not asked for again.
    static bool FullScreenRefused();

    // A window left alone for a while (three seconds without a pointer, key or window event)
    // rests: its frames, updates and drawing alike, come thirty times a second instead of sixty,
    // so a menu's twinkling and sweeping go on for half the work; the next event brings the full
    // rate back at once. Game time follows the clock either way.
    static bool IsResting();

    // A host that runs several frames for each one it shows (a browser page playing a script as
    // fast as it can) skips drawing the others in the window; screenshots still draw.
    static void SetWindowDrawing(bool on);

    static const RenderStats& stats();
};

}  // namespace gh
