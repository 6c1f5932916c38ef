#pragma once
#include "engine/tween/Tween.h"

namespace gh {
class CanvasGroup;
class Graphic;
}  // namespace gh

namespace gh::tween {

// Fades a group's alpha (or a graphic's colour alpha) from its value when the tween starts to
// `end`. The group or graphic is the target (KillAll finds it); null gives an empty handle.
Tween Fade(CanvasGroup* group, float end, double seconds);
Tween Fade(Graphic* graphic, float end, double seconds);

}  // namespace gh::tween
