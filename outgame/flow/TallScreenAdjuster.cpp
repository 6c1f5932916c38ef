/*
 * Moves its object once at start, and only on tall screens.
 */
#include "outgame/flow/TallScreenAdjuster.h"

#include "engine/object/Registry.h"
#include "engine/object/Transform.h"
#include "engine/ui/Screen.h"

GH_COMPONENT(Orvo::WVRNEscape::TallScreenAdjuster, "TallScreenAdjuster");

namespace Orvo::WVRNEscape {

bool TallScreenAdjuster::IsTallScreen() {
    // A 1080 by 2340 screen counts as tall, 1080 by 1920 does not. Testing the width first avoids
    // dividing by zero.
    return gh::Screen::width() > 0 && gh::Screen::height() / gh::Screen::width() >= 2;
}

void TallScreenAdjuster::Start() {
    if (!IsTallScreen()) return;
    transform()->localPosition.y += isUnderItemWindow ? kShift : -kShift;
}

}  // namespace Orvo::WVRNEscape
