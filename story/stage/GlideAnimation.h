#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "story/stage/TweenType.h"

namespace Orvo::ADVGame {

// A value animation set up in the editor on the object it moves: scale, local x or y, or the
// alpha of its group, from `from` to `to` over `time` seconds after `delayMiliSec`, with the
// easing curve numbered `easeType` (0 in-quad ... 21 linear ... 32 punch).
class GlideAnimation : public gh::Component {
  public:
    TweenType tweenType = TweenType::NONE;
    float from = 0;
    float to = 1;
    float time = 1;
    gh::Ref<gh::CanvasGroup> canvasGroup;
    int easeType = static_cast<int>(gh::tween::Ease::Linear);
    int delayMiliSec = 0;
    bool autoPlay = false;

    bool IsAnimating() const { return isAnimating; }

    void PlayTween();
    void SetInitValue();
    void TweenAction(float value);
    void CompleteAnimation() { isAnimating = false; }

    // The curve of an easing number; numbers outside the table ease linearly.
    static gh::tween::Ease EaseOf(int easeType);

    void Start() override;

    static void Fields(gh::FieldSet<GlideAnimation>& f) {
        f("tweenType", &GlideAnimation::tweenType);
        f("from", &GlideAnimation::from);
        f("to", &GlideAnimation::to);
        f("time", &GlideAnimation::time);
        f("canvasGroup", &GlideAnimation::canvasGroup);
        f("easeType", &GlideAnimation::easeType);
        f("delayMiliSec", &GlideAnimation::delayMiliSec);
        f("autoPlay", &GlideAnimation::autoPlay);
    }

  private:
    void Apply(float value);
    bool isAnimating = false;
};

}  // namespace Orvo::ADVGame
