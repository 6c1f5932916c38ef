/*
 * Plays the story's screen effects on three separate targets. Black-outs and shakes run as tweens,
 * while the flash is a task that switches its image on and off between waits. A target that is not
 * set makes its effect do nothing.
 */
#include "story/views/NewEffectView.h"

#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

GH_COMPONENT(Orvo::ADVGame::NewEffectView, "NewEffectView");

namespace Orvo::ADVGame {

void NewEffectView::Start() {
    if (flashImage) flashImage->gameObject()->SetActive(false);
}

void NewEffectView::SetBlackOutImageAlpha(float alpha) {
    if (blackOutImage) blackOutImage->color = gh::Color(0, 0, 0, alpha);
}

void NewEffectView::BlackOutImageFadeIn() { FadeBlackOut(0, 1); }

void NewEffectView::BlackOutImageFadeOut() { FadeBlackOut(1, 0); }

void NewEffectView::FadeBlackOut(float from, float to) {
    gh::Ref<NewEffectView> self = this;
    gh::tween::Value(from, to, 1.0,
                     [self](float a) {
                         if (self) self->SetBlackOutImageAlpha(a);
                     })
        .SetEase(gh::tween::Ease::Linear)
        .Target(gameObject());
}

void NewEffectView::ExecFlash() {
    if (!flashImage) return;
    // The task works on the image alone, so it is run against the image's object and needs no
    // reference to this view.
    gh::Run(Flash(flashImage), flashImage->gameObject());
}

gh::Task<void> NewEffectView::Flash(gh::Ref<gh::Image> flash) {
    for (int i = 0; i < 2; ++i) {
        if (!flash) co_return;
        flash->gameObject()->SetActive(true);
        auto on = gh::Delay(200);
        co_await on;
        if (!flash) co_return;
        flash->gameObject()->SetActive(false);
        // Only the first round is followed by a pause, so the task ends after 200 + 200 + 200 =
        // 600 ms.
        if (i == 0) {
            auto off = gh::Delay(200);
            co_await off;
        }
    }
}

void NewEffectView::Shake() {
    if (!shakeEffectTarget) return;
    gh::tween::ShakeOptions options;
    // A zero z strength keeps the movement in the plane of the screen elements.
    options.strength = {SHAKE_STRENGTH, SHAKE_STRENGTH, 0};
    options.fadeOut = true;
    gh::tween::ShakeLocalPosition(shakeEffectTarget->transform(), SHAKE_DURATION, options).Delay(SHAKE_DELAY);
}

}  // namespace Orvo::ADVGame
