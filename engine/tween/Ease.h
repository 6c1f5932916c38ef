#pragma once
#include <optional>
#include <string_view>

namespace gh::tween {

// The easing curves, numbered as the game's animation settings number them.
enum class Ease {
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    Linear,
    Spring,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Punch,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::Punch) + 1;

// Eased progress for progress t (clamped to 0..1). Every curve runs from 0 to 1 except Punch,
// which swings out towards the end value and comes back to 0. Back, Elastic and Spring overshoot.
float Evaluate(Ease ease, float t);

// "InOutQuad" and so on; EaseFromName takes exactly these names.
const char* EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace gh::tween
