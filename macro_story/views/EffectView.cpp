/*
 * Carries out one effect command: fades a black image in or out, or shows or hides the message
 * window. DoEffect does its switching at once when called, and the task it returns covers only the
 * wait. The black-out cases signal blackOutEndSubject after that wait; other commands, and a null
 * one, return an empty task and signal nothing.
 */
#include "macro_story/views/EffectView.h"

#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/tween/Tween.h"

GH_COMPONENT(Orvo::ADVGame::EffectView, "EffectView");

namespace Orvo::ADVGame {

namespace {

gh::Task<void> Nothing() { co_return; }

}  // namespace

gh::Task<void> EffectView::DoEffect(std::shared_ptr<ICommandWrapVO> vO) {
    switch (vO ? vO->CommandHeadVO().CommandType() : CommandType::NONE) {
        case CommandType::BLAKOUT:
            if (blackOutImage) blackOutImage->gameObject()->SetActive(true);
            // The fade and the wait run side by side: with the default wait of 2 seconds and a 1
            // second fade, the picture stays black for the last second before the signal.
            BlackOutImageFadeIn();
            return WaitAndSignal(this);
        case CommandType::BLAK_CANCEL:
            // The image stays active at zero alpha after this fade until ResetEffects switches it
            // off.
            BlackOutImageFadeOut();
            return WaitAndSignal(this);
        case CommandType::MESSAGEOFF:
            if (_windowView) _windowView->Hide();
            break;
        case CommandType::MESSAGEON:
            if (_windowView) _windowView->Show();
            break;
        default:
            break;
    }
    return Nothing();
}

// The wait counts whole seconds only: 2.5 waits two.
gh::Task<void> EffectView::WaitAndSignal(gh::Ref<EffectView> self) {
    auto wait = gh::Delay(static_cast<double>(static_cast<int>(self->blackOutWaitTime)) * 1000.0);
    co_await wait;
    if (self) self->blackOutEndSubject.OnNext();
}

void EffectView::ResetEffects() {
    if (blackOutImage) blackOutImage->gameObject()->SetActive(false);
}

void EffectView::BlackOutImageFadeIn() { FadeBlackOut(0, 1); }

void EffectView::BlackOutImageFadeOut() { FadeBlackOut(1, 0); }

void EffectView::SetBlackOutImageAlpha(float alpha) {
    if (blackOutImage) blackOutImage->color = gh::Color(0, 0, 0, alpha);
}

void EffectView::FadeBlackOut(float from, float to) {
    gh::Ref<EffectView> self = this;
    gh::tween::Value(from, to, FADE_SECONDS,
                     [self](float a) {
                         if (self) self->SetBlackOutImageAlpha(a);
                     })
        .SetEase(gh::tween::Ease::Linear)
        .Target(gameObject());
}

}  // namespace Orvo::ADVGame
