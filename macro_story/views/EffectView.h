#pragma once
#include <memory>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "macro_story/cuts/ICommandWrapVO.h"
#include "story/views/ADVGameView.h"
#include "story/views/AWindowView.h"

namespace Orvo::ADVGame {

// The macro runner's black-out and message-window switch. A black-out and its end each signal
// when their wait is over, and the runner moves on to the next cut then.
class EffectView : public ADVGameView {
  public:
    static constexpr double FADE_SECONDS = 1.0;

    gh::Ref<gh::Image> blackOutImage;
    float blackOutWaitTime = 2;
    gh::Ref<AWindowView> _windowView;

    float BlackOutWaitTime() const { return blackOutWaitTime; }
    gh::rx::Observable<gh::rx::Unit> BlackOutEndObservable() const {
        return blackOutEndSubject.AsObservable();
    }

    gh::Task<void> DoEffect(std::shared_ptr<ICommandWrapVO> vO);
    void ResetEffects();
    void BlackOutImageFadeIn();
    void BlackOutImageFadeOut();
    void SetBlackOutImageAlpha(float alpha);

    static void Fields(gh::FieldSet<EffectView>& f) {
        f("blackOutImage", &EffectView::blackOutImage);
        f("blackOutWaitTime", &EffectView::blackOutWaitTime);
        f("_windowView", &EffectView::_windowView);
    }

  private:
    static gh::Task<void> WaitAndSignal(gh::Ref<EffectView> self);
    void FadeBlackOut(float from, float to);

    gh::rx::Subject<gh::rx::Unit> blackOutEndSubject;
};

}  // namespace Orvo::ADVGame
