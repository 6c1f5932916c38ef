/*
 * Stores the screen size and declares a static reset to 1080 x 1920.
 */
#include "engine/ui/Screen.h"

#include "engine/core/StaticResets.h"

namespace gh {

GH_STATIC_RESET([] { Screen::SetSize(1080, 1920); });

void Screen::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

}  // namespace gh
