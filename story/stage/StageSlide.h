#pragma once
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace Orvo::ADVGame {

// The slide both character stages make to bring a speaker to the centre: the stage's local x
// tweens to `toPosX` over Stage::SLIDE_SECONDS, in-out quadratic, through SetViewPostion, and
// CompleteAnimation runs at its end. The tween stops with the stage.
template <class Stage>
void SlideStage(Stage& stage, float toPosX) {
    gh::Ref<Stage> self = &stage;
    gh::tween::Value(stage.transform()->localPosition.x, toPosX, Stage::SLIDE_SECONDS,
                     [self](float x) {
                         if (self) self->SetViewPostion(x);
                     })
        .SetEase(gh::tween::Ease::InOutQuad)
        .OnComplete([self] {
            if (self) self->CompleteAnimation();
        })
        .Target(stage.gameObject());
}

}  // namespace Orvo::ADVGame
