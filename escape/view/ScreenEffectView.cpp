/*
 * Drives the overlay through two separate parts: the canvas group decides whether presses are held
 * off, and the tween fades the alpha. BlackOut and UnBlackOut leave the blocking flag alone, while
 * TerminateScreenEffect resets both parts.
 */
#include "escape/view/ScreenEffectView.h"

#include "engine/object/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

GH_COMPONENT(Orvo::EscapeFramework::ScreenEffectView, "ScreenEffectView");

namespace Orvo::EscapeFramework {

void ScreenEffectView::BlockRaycasts() {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

void ScreenEffectView::UnBlockRaycasts() {
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void ScreenEffectView::BlackOut() {
    if (canvasAlphaTween) canvasAlphaTween->SetAlphaTween(0, 1, kFadeSeconds);
}

void ScreenEffectView::UnBlackOut() {
    if (canvasAlphaTween) canvasAlphaTween->SetAlphaTween(1, 0, kFadeSeconds);
}

void ScreenEffectView::TerminateScreenEffect() {
    UnBlockRaycasts();
    if (canvasAlphaTween) canvasAlphaTween->SetAlphaTween(0, 0, 0);
    // Written directly as well, so the overlay clears even when no tween component is set.
    if (canvasGroup) canvasGroup->alpha = 0;
}

}  // namespace Orvo::EscapeFramework
