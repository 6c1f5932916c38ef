#pragma once
#include "core/LayerFamily.h"

namespace Orvo::EscapeFramework {

class EscapeGameController;

struct Area {
    static constexpr bool kHasCashClear = true;
    // AView::controller() finds the escape-game controller.
    using ViewController = EscapeGameController;
};
using Family = Layers::LayerFamily<Area>;

ORVO_LAYER_FAMILY_TYPES(Family);

}  // namespace Orvo::EscapeFramework
