#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace gh {
class Transform;
}

namespace gh::tween {

// Tweens of a transform's local position and scale, from their values when the tween starts.
// The transform is the target (KillAll(transform) finds them); a null transform gives an empty
// handle.
Tween LocalMove(Transform* transform, Vec3 end, double seconds);
Tween LocalMoveX(Transform* transform, float endX, double seconds);
Tween LocalScale(Transform* transform, Vec3 end, double seconds);
// All three axes to `end`.
Tween LocalScale(Transform* transform, float end, double seconds);

}  // namespace gh::tween
