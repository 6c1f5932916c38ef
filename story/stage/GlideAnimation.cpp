/*
 * Tweens one float and writes it to the property that tweenType picks. PlayTween puts the starting
 * value on the object at once, and the tween then feeds its values to TweenAction; both paths end
 * in Apply. isAnimating goes up when play begins and comes down in the tween's completion
 * callback.
 */
#include "story/stage/GlideAnimation.h"

#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

GH_COMPONENT(Orvo::ADVGame::GlideAnimation, "GlideAnimation");
GH_DOCS({"GlideAnimation",
         "A value animation of its own object: scale, local x or y, or its group's alpha, from `from` to "
         "`to` over "
         "`time` seconds after `delayMiliSec`."},
        {"GlideAnimation.easeType", "The easing curve's number (0 in-quad ... 21 linear ... 32 punch)."},
        {"GlideAnimation.autoPlay", "Plays when the object starts."});

namespace Orvo::ADVGame {

gh::tween::Ease GlideAnimation::EaseOf(int easeType) {
    // The range is checked before the cast, so -1 and kEaseCount itself both give Linear.
    if (easeType < 0 || easeType >= gh::tween::kEaseCount) return gh::tween::Ease::Linear;
    return static_cast<gh::tween::Ease>(easeType);
}

void GlideAnimation::Start() {
    if (autoPlay) PlayTween();
}

void GlideAnimation::PlayTween() {
    isAnimating = true;
    // The group must be in place before SetInitValue, because Apply skips ALPHA while canvasGroup
    // is null. The object's own group replaces one set in the field.
    if (tweenType == TweenType::ALPHA) {
        gh::CanvasGroup* group = GetComponent<gh::CanvasGroup>();
        canvasGroup = group ? group : gameObject()->AddComponent<gh::CanvasGroup>();
    }
    SetInitValue();
    gh::Ref<GlideAnimation> self = this;
    // The delay is stored in milliseconds and passed on in seconds: 250 / 1000.0 gives 0.25, where
    // an integer division would give 0.
    gh::tween::Value(from, to, time,
                     [self](float v) {
                         if (self) self->TweenAction(v);
                     })
        .SetEase(EaseOf(easeType))
        .Delay(delayMiliSec / 1000.0)
        .OnComplete([self] {
            if (self) self->CompleteAnimation();
        })
        .Target(gameObject());
}

void GlideAnimation::SetInitValue() { Apply(from); }

void GlideAnimation::TweenAction(float value) { Apply(value); }

void GlideAnimation::Apply(float v) {
    gh::Transform* t = transform();
    switch (tweenType) {
        case TweenType::SCALE:
            t->localScale = {v, v, 0};
            break;
        // The other axis is read afresh at each step, so something else may move it meanwhile; z
        // is set to 0.
        case TweenType::LOCAL_POSTION_X:
            t->localPosition = {v, t->localPosition.y, 0};
            break;
        case TweenType::LOCAL_POSTION_Y:
            t->localPosition = {t->localPosition.x, v, 0};
            break;
        case TweenType::ALPHA:
            if (canvasGroup) canvasGroup->alpha = v;
            break;
        case TweenType::NONE:
            break;
    }
}

}  // namespace Orvo::ADVGame
