/*
 * Builds shakes as tweens that travel along a list of offsets made in advance. SwingPoints draws
 * the list once, when the shake is created, so every loop repeats the same pattern. ShakeCore
 * turns eased progress into a place on that list and passes the blended offset to the step
 * function; the transform versions add it to a remembered position.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/object/Transform.h"

namespace gh::tween {

namespace {

// The swing points, from rest to rest: points[0] and points.back() are zero.
std::vector<Vec3> SwingPoints(double seconds, const ShakeOptions& o) {
    // At least two swings, so there is a point away from rest. Vibrato 10 for 0.5 s gives 5
    // swings: four moving points between two zeros.
    int swings = std::max(2, static_cast<int>(std::lround(o.vibrato * seconds)));
    std::mt19937 rng(o.seed ? *o.seed : std::random_device{}());
    std::uniform_real_distribution<float> turn(-o.randomness, o.randomness);
    std::uniform_real_distribution<float> initial(0.f, 360.f);
    bool random = o.randomness > 0;
    float angle = random ? initial(rng) : 0.f;
    std::vector<Vec3> points{Vec3::zero()};
    for (int i = 1; i < swings; ++i) {
        // With 5 swings the factors run 0.8, 0.6, 0.4, 0.2.
        float amplitude = o.fadeOut ? static_cast<float>(swings - i) / swings : 1.f;
        float rad = angle * std::numbers::pi_v<float> / 180.f;
        points.push_back(
            {std::cos(rad) * o.strength.x * amplitude, std::sin(rad) * o.strength.y * amplitude, 0.f});
        // Half a turn sends the next swing to the other side; randomness 90 makes the turn
        // anything from 90 to 270 degrees.
        angle += 180.f + (random ? turn(rng) : 0.f);
    }
    points.push_back(Vec3::zero());
    return points;
}

struct ShakeCore : detail::TweenCore {
    std::vector<Vec3> points;
    std::function<void(Vec3)> step;

    void Render(double local, int) override {
        float progress = duration > 0 ? static_cast<float>(local / duration) : 1.f;
        // The clamp keeps curves that overshoot inside the list. With 6 points, linear progress
        // 0.5 gives x = 2.5, halfway between points 2 and 3.
        float x = std::clamp(Evaluate(ease, progress), 0.f, 1.f) * static_cast<float>(points.size() - 1);
        // At the very end x is the last index; stopping one short keeps i + 1 valid, and f becomes
        // 1.
        size_t i = std::min(static_cast<size_t>(x), points.size() - 2);
        float f = x - static_cast<float>(i);
        step(points[i] + (points[i + 1] - points[i]) * f);
    }
};

}  // namespace

Tween Shake(double seconds, const ShakeOptions& options, std::function<void(Vec3)> step) {
    auto core = std::make_shared<ShakeCore>();
    core->duration = seconds;
    core->ease = Ease::Linear;
    core->points = SwingPoints(seconds, options);
    core->step = std::move(step);
    detail::Add(core);
    return Tween(core);
}

Tween ShakeLocalPosition(Transform* transform, double seconds, const ShakeOptions& options) {
    if (!transform) return {};
    Ref<Transform> ref(transform);
    // Filled at the first step, not here, so a delayed shake starts from where the transform is by
    // then. It is shared so that copies of the function use one origin.
    auto origin = std::make_shared<std::optional<Vec3>>();
    return Shake(seconds, options,
                 [ref, origin](Vec3 offset) {
                     if (!ref) return;
                     if (!*origin) *origin = ref->localPosition;
                     // Adding to the origin, not to the current position, keeps the offsets from
                     // piling up.
                     ref->localPosition = **origin + offset;
                 })
        .Target(transform);
}

Tween ShakeLocalPosition(Transform* transform, double seconds, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    ShakeOptions o;
    o.strength = {strength, strength, 0};
    o.vibrato = vibrato;
    o.randomness = randomness;
    o.fadeOut = fadeOut;
    return ShakeLocalPosition(transform, seconds, o);
}

}  // namespace gh::tween
