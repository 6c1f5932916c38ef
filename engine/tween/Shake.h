#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace gh {
class Transform;
}

namespace gh::tween {

struct ShakeOptions {
    Vec3 strength{1, 1, 0};        // largest offset on each axis
    int vibrato = 10;              // direction changes per second
    float randomness = 90;         // degrees of random turn at each change; 0 swings back and forth on x
    bool fadeOut = true;           // the swings shrink to nothing by the end
    std::optional<uint32_t> seed;  // fixes the random pattern (tests, replays)
};

// Offsets that jump about around zero and end at exactly zero; `step` receives each frame's
// offset. Linear easing unless set otherwise.
Tween Shake(double seconds, const ShakeOptions& options, std::function<void(Vec3)> step);

// Shakes a transform's local position around where it was when the shake began, and puts it
// back there at the end. The transform is the target.
Tween ShakeLocalPosition(Transform* transform, double seconds, const ShakeOptions& options = {});
Tween ShakeLocalPosition(Transform* transform, double seconds, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

}  // namespace gh::tween
