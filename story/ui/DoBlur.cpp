/*
 * Raises the linked component's blur and bloom to 1 with two linear tweens running side by side.
 * It only writes the fields; MobilePostProcessing passes them to the renderer in LateUpdate.
 */
#include "story/ui/DoBlur.h"

#include "engine/object/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

GH_COMPONENT(DoBlur, "DoBlur");
GH_METHOD(DoBlur, "Blur", &DoBlur::Blur);

void DoBlur::Blur() {
    MobilePostProcessing* effect = mobilePostProcessing.get();
    if (!effect) return;
    gh::Ref<MobilePostProcessing> target = effect;
    // The getter reports the current amount instead of a fixed start, and 0 once the component is
    // gone.
    gh::tween::To([target] { return target ? target->BlurAmount : 0.f; },
                  [target](float v) {
                      if (target) target->BlurAmount = v;
                  },
                  1.f, BLUR_SECONDS)
        .SetEase(gh::tween::Ease::Linear)
        .Target(effect);
    gh::tween::To([target] { return target ? target->BloomAmount : 0.f; },
                  [target](float v) {
                      if (target) target->BloomAmount = v;
                  },
                  1.f, BLUR_SECONDS)
        .SetEase(gh::tween::Ease::Linear)
        .Target(effect);
}
