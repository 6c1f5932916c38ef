#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace gh {
class CanvasGroup;
class Transform;
}  // namespace gh

// The screens' shared animations. One zoom runs in the whole game: a new zoom stops the one
// started last, wherever it runs, without finishing it.
class MyTweener {
  public:
    static constexpr double ZOOM_SECONDS = 0.3;
    static constexpr double FADE_SECONDS = 0.3;

    static void ZoomTween(gh::Transform* transform, gh::Vec3 startScale, gh::Vec3 endScale,
                          std::function<void()> onCompleteAction, double delay);
    static void ZoomInTween(gh::Transform* transform, std::function<void()> onCompleteAction = nullptr);
    static void ZoomOutTween(gh::Transform* transform, std::function<void()> onCompleteAction = nullptr);
    // The object's alpha group (one is added when missing) from startAlpha to endAlpha.
    static void Fade(gh::Transform* transform, float startAlpha, float endAlpha);
    // Group i fades in and drops 40 units into place 0.5 + 0.15 i seconds from now (unscaled).
    static void FadeInCanvasGroupDelayed(const std::vector<gh::CanvasGroup*>& canvasGroups);
    static void ShakeScale(gh::Transform* transform, gh::Vec3 initialScale, gh::Vec3 maxScale,
                           gh::Vec3 endScale, double duration, double delay);
    // 2000 units to the left over 0.25 s after 0.05 s; stops the slide started last.
    static void SlideOutToLeft(gh::Transform* transform, std::function<void()> onCompleteAction = nullptr);

    static inline gh::tween::Tween zoomTweener;
    static inline gh::tween::Tween slideOutTweener;
};
