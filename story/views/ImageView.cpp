/*
 * Shows and hides one picture by fading the canvas group around it. SetView turns a cut's command
 * into ShowImage or HideImage, and both end in Fade, which drives SetAlpha through a tween.
 */
#include "story/views/ImageView.h"

#include "engine/object/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

GH_COMPONENT(Orvo::ADVGame::ImageView, "ImageView");

namespace Orvo::ADVGame {

void ImageView::Start() { SetAlpha(0); }

void ImageView::ShowImage(std::shared_ptr<gh::Sprite> sprite) {
    if (targetImage) {
        targetImage->sprite = std::move(sprite);
        // The argument has been moved from, so the image's own sprite is tested; a null one leaves
        // the size alone.
        if (targetImage->sprite) targetImage->SetNativeSize();
    }
    FadeIn();
}

void ImageView::HideImage() { FadeOut(); }

void ImageView::SetView(const ICutVO& cut) {
    for (const auto& command : cut.Commands()) {
        const CommandType type = command->CommandHeadVO().CommandType();
        if (type == CommandType::SHOW_IMAGE) {
            const ADVImageVO* image = cut.ImageVO();
            ShowImage(image ? image->SpriteBackGround() : nullptr);
            return;
        }
        if (type == CommandType::HIDE_IMAGE) {
            HideImage();
            return;
        }
    }
}

void ImageView::FadeIn() { Fade(0, 1); }

void ImageView::FadeOut() { Fade(1, 0); }

void ImageView::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void ImageView::Fade(float from, float to) {
    // The tween's callback runs on later frames, so it holds a Ref and does nothing once the view
    // is gone.
    gh::Ref<ImageView> self = this;
    gh::tween::Value(from, to, 1.0,
                     [self](float a) {
                         if (self) self->SetAlpha(a);
                     })
        .SetEase(gh::tween::Ease::Linear)
        .Target(gameObject());
}

}  // namespace Orvo::ADVGame
