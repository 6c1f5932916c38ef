#pragma once
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

// The story's screen effects: black-out and its recovery, a double flash, a shake.
class NewEffectView : public ADVGameView {
  public:
    static constexpr float SHAKE_STRENGTH = 10;
    static constexpr double SHAKE_DELAY = 0.1;
    static constexpr double SHAKE_DURATION = 1.0;

    gh::Ref<gh::Image> blackOutImage;
    gh::Ref<gh::Image> flashImage;
    gh::Ref<gh::GameObject> shakeEffectTarget;

    void BlackOutImageFadeIn();
    void BlackOutImageFadeOut();
    // On 200 ms, off 200 ms, on 200 ms, off. Flashes started close together overlap.
    void ExecFlash();
    void Shake();
    void SetBlackOutImageAlpha(float alpha);

    void Start() override;

    static void Fields(gh::FieldSet<NewEffectView>& f) {
        f("blackOutImage", &NewEffectView::blackOutImage);
        f("flashImage", &NewEffectView::flashImage);
        f("shakeEffectTarget", &NewEffectView::shakeEffectTarget);
    }

  private:
    void FadeBlackOut(float from, float to);
    static gh::Task<void> Flash(gh::Ref<gh::Image> flash);
};

}  // namespace Orvo::ADVGame
