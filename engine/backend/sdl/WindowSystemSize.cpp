#include "engine/backend/sdl/WindowSystemSize.h"

#include <SDL.h>

#include "engine/core/LateLibrary.h"

// Xlib's names (Window, Status, None...) stay in this file.
#include <SDL_syswm.h>

namespace gh {

namespace {
#if defined(SDL_VIDEO_DRIVER_X11)
// SDL opens Xlib itself when it drives X; its functions are taken from there rather than linked.
struct Xlib {
    LateLibrary library{"libX11.so.6", "libX11.so"};
    Status (*getWindowAttributes)(Display*, ::Window, XWindowAttributes*) = nullptr;
    Xlib() { library.Bind(&getWindowAttributes, "XGetWindowAttributes"); }
};

bool X11Size(SDL_Window* window, int* width, int* height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    static Xlib xlib;
    if (!xlib.library.Open()) return false;
    XWindowAttributes attributes{};
    if (!xlib.getWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
}
#endif
}  // namespace

void WindowSystemSize(SDL_Window* window, int* width, int* height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (X11Size(window, width, height)) return;
#endif
    SDL_GetWindowSize(window, width, height);
}

}  // namespace gh
