#pragma once

struct SDL_Window;

namespace gh {

// The window's size in pixels as the window system holds it. SDL records the size it asks for
// on a full-screen change at once; on X without a window manager nothing carries the change
// out, so there the X server is asked. Elsewhere SDL's size is the window's.
void WindowSystemSize(SDL_Window* window, int* width, int* height);

}  // namespace gh
