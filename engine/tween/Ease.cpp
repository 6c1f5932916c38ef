/*
 * Turns linear progress into eased progress with stateless formulas, and maps curves to their text
 * names and back. Evaluate clamps its input, then its switch uses either an inline formula or one
 * of the helpers above it, which rely on that clamp. Curves and names are tied by number alone,
 * through one table indexed by the enum value.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace gh::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// The order must match the enum exactly, or both name lookups return the wrong curve. A curve
// added to the enum needs its name at the same place here, since a missing entry would be a null
// pointer.
const char* const kNames[kEaseCount] = {
    "InQuad",    "OutQuad",    "InOutQuad",  "InCubic",      "OutCubic",    "InOutCubic", "InQuart",
    "OutQuart",  "InOutQuart", "InQuint",    "OutQuint",     "InOutQuint",  "InSine",     "OutSine",
    "InOutSine", "InExpo",     "OutExpo",    "InOutExpo",    "InCirc",      "OutCirc",    "InOutCirc",
    "Linear",    "Spring",     "InBounce",   "OutBounce",    "InOutBounce", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "Punch",
};

float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPow(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float InOutPow(float t, int n) {
    return t < 0.5f ? std::pow(2.f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

// Four parabolas that touch 1 where they join, at 1/d, 2/d and 2.5/d, and again at t = 1. Each
// later branch moves t to the middle of its arc, then adds that arc's lowest value; the second arc
// dips to 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The ends are set by hand because the formula misses 0 slightly: at t = 0 it gives about
    // -0.0005.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
}

float OutElastic(float t) {
    // Here the formula misses at the other end, giving about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    const float c = 2 * kPi / 4.5f;
    if (t < 0.5f) return -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
    return std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
}

// The larger overshoot constant is used in both halves, so they still meet at 0.5.
float InOutBack(float t) {
    const float c = kBack * 1.525f;
    if (t < 0.5f) return (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2;
    return (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

// A wobble that settles on the end value.
float Spring(float t) {
    // At t = 1 the sine's factor is zero and the last factor is 1, so the curve lands on 1.
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// A decaying swing out and back, ending where it started.
float Punch(float t) {
    // The swing has not quite died out at t = 1, so the return to rest is forced. The first peak
    // is near t = 0.075, at about 0.59.
    if (t <= 0 || t >= 1) return 0;
    return std::pow(2.f, -10 * t) * std::sin(t * 2 * kPi / 0.3f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Clamping also protects the formulas: the circular curves would take the root of a negative
    // number outside 0..1.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            // Without the test, t = 0 would give 2^-10, about 0.001, and the tween would start
            // with a small jump.
            return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::Spring:
            return Spring(t);
        case Ease::InBounce:
            // The In form is the Out form turned round in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is a full bounce at half size. At t = 0.25, OutBounce(0.5) is about 0.766,
            // so the result is about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InBack:
            // The subtracted square wins early on, so the value dips to about -0.1 near t = 0.42
            // before it rises.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3.f) + kBack * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::Punch:
            return Punch(t);
    }
    // Reached only by a number outside the enum, which is treated as linear.
    return t;
}

const char* EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "";
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // The match is exact, including case.
    for (int i = 0; i < kEaseCount; ++i)
        if (name == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace gh::tween
