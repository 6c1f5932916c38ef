/*
 * Subscribes to picture sets on waking and runs one Show task for each complete set. Show compares
 * the new character with the one in prevChara, fades out first if they differ, places body and
 * face, then stores the set for the next comparison.
 */
#include "outgame/home/HomeCharacterSpriteView.h"

#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "outgame/controller/EscapeOutInterfaces.h"

GH_COMPONENT(Orvo::WVRNEscape::HomeCharacterSpriteView, "HomeCharacterSpriteView");

namespace Orvo::WVRNEscape {

void HomeCharacterSpriteView::Awake() {
    WVRNEscapeOut::IEscapeOutPresenter* presenter = Presenter();
    if (!presenter) return;
    gh::Ref<HomeCharacterSpriteView> self = this;
    presenter->HomeCharacterSprite()
        .Subscribe([self](const WVRNEscapeOut::HomeCharacterSpriteVO& set) {
            // A comment whose pictures the store lacks leaves the character as it is.
            if (self && set.IsComplete()) gh::Run(Show(self, set), self.get());
        })
        .AddTo(this);
}

gh::Task<void> HomeCharacterSpriteView::Show(gh::Ref<HomeCharacterSpriteView> self,
                                             WVRNEscapeOut::HomeCharacterSpriteVO set) {
    // The first set has no predecessor and so appears without a fade. The dereferences rely on
    // Awake passing on only complete sets, which also makes the stored one complete.
    const bool changed = self->prevChara && self->prevChara->CharacterBodySpriteVO->Character() !=
                                                set.CharacterBodySpriteVO->Character();
    if (changed) {
        gh::tween::Fade(self->canvasGroup.get(), 0, kFadeOutSeconds);
        // Delay takes milliseconds, so 0.3 s becomes 300. The fade is not awaited itself; this
        // wait holds the swap back until it has had its time.
        co_await gh::Delay(kFadeOutSeconds * 1000);
        if (!self) co_return;
    }
    self->Place(self->bodyImage.get(), set.CharacterBodySpriteVO->Sprite(), *set.CharacterBodyPostionVO);
    self->Place(self->faceImage.get(), set.CharacterFaceSpriteVO->Sprite(), *set.CharacterFacePostionVO);
    if (changed) gh::tween::Fade(self->canvasGroup.get(), 1, kFadeInSeconds);
    // Stored last because the lines above still read set. A set that arrives during the fade is
    // therefore compared with the old character.
    self->prevChara = std::move(set);
}

void HomeCharacterSpriteView::Place(gh::Image* image, const std::shared_ptr<gh::Sprite>& sprite,
                                    const Orvo::ADVGame::CharacterPostionVO& postion) {
    // A missing image is skipped by itself, so the other one is still placed.
    if (!image) return;
    gh::Transform* t = image->transform();
    t->localPosition = {postion.Postion().x, postion.Postion().y, 0};
    image->sprite = sprite;
    image->SetNativeSize();
    t->localScale = postion.Scale();
}

}  // namespace Orvo::WVRNEscape
