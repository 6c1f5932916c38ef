/*
 * Sets the story background either at once, on the upper image alone, or through a timed change
 * that fills the lower image first.
 */
#include "story/views/BackgroundView.h"

#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

GH_COMPONENT(Orvo::ADVGame::BackgroundView, "BackgroundView");

namespace Orvo::ADVGame {

namespace {

void ShowAtOwnSize(gh::Image* image, const std::shared_ptr<gh::Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    // A null sprite clears the picture but leaves the element's size as it was.
    if (sprite) image->SetNativeSize();
}

}  // namespace

gh::Task<void> BackgroundView::SetBackGround(std::shared_ptr<gh::Sprite> sprite) {
    return Change(this, std::move(sprite));
}

gh::Task<void> BackgroundView::Change(gh::Ref<BackgroundView> self, std::shared_ptr<gh::Sprite> sprite) {
    if (!self) co_return;
    if (self->animator) self->animator->Play(CHANGE_STATE);
    ShowAtOwnSize(self->downerBackgroundImage.get(), sprite);
    auto wait = gh::Delay(1500);
    co_await wait;
    // The view can be destroyed during the wait, so the reference is tested again before its
    // members are touched.
    if (!self) co_return;
    ShowAtOwnSize(self->upperBackgroundImage.get(), sprite);
}

void BackgroundView::SetBackgroundVO(const IADVImageVO* vo) {
    if (!vo || !upperBackgroundImage) return;
    upperBackgroundImage->sprite = vo->SpriteBackGround();
}

void BackgroundView::SetEffect(const std::vector<std::shared_ptr<ICommandWrapVO>>&) {}

}  // namespace Orvo::ADVGame
