#pragma once
#include <memory>

#include "engine/media/Sprite.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "story/views/AImageView.h"

namespace Orvo::ADVGame {

// The picture layer over the background (an item close-up, a picture of the scene), faded in
// and out over a second.
class ImageView : public AImageView {
  public:
    gh::Ref<gh::Image> targetImage;
    gh::Ref<gh::CanvasGroup> canvasGroup;

    // No picture fades in an empty element.
    void ShowImage(std::shared_ptr<gh::Sprite> sprite);
    // The picture stays; only the layer fades.
    void HideImage();
    void FadeIn();
    void FadeOut();
    void SetAlpha(float alpha);

    // The cut's first SHOW_IMAGE or HIDE_IMAGE command decides; without one nothing changes.
    void SetView(const ICutVO& cut) override;

    void Start() override;

    static void Fields(gh::FieldSet<ImageView>& f) {
        f("targetImage", &ImageView::targetImage);
        f("canvasGroup", &ImageView::canvasGroup);
    }

  private:
    void Fade(float from, float to);
};

}  // namespace Orvo::ADVGame
