#pragma once
#include "core/EscapeFrameworkCore.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "escape/view/CanvasAlphaTween.h"
#include "escape/view/IScreenEffectView.h"

namespace Orvo::EscapeFramework {

// The overlay over the whole screen: fades to black and back, and can hold off every press.
class ScreenEffectView : public gh::Component, public IScreenEffectView {
  public:
    static constexpr float kFadeSeconds = 1;

    gh::Ref<CanvasAlphaTween> canvasAlphaTween;
    gh::Ref<gh::CanvasGroup> canvasGroup;
    gh::Ref<gh::Image> image;

    void BlockRaycasts() override;
    void UnBlockRaycasts() override;
    void BlackOut() override;
    void UnBlackOut() override;
    // Also ends a fade still running, so that a room loaded mid-fade is not darkened afterwards.
    void TerminateScreenEffect() override;

    static void Fields(gh::FieldSet<ScreenEffectView>& f) {
        f("canvasAlphaTween", &ScreenEffectView::canvasAlphaTween);
        f("canvasGroup", &ScreenEffectView::canvasGroup);
        f("image", &ScreenEffectView::image);
    }
};

}  // namespace Orvo::EscapeFramework
