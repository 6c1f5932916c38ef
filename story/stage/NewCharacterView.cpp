/*
 * Shows one character at a time: SetCharacter places the body and face pictures, and AppendEffect
 * and DisAppendEffect fade the view in and out through its canvas group. isShowed changes when a
 * fade begins, not when it ends, so a repeated call in the same direction returns at once. The
 * silhouette tint is separate from the fade: it colours the images and leaves the group's alpha
 * alone.
 */
#include "story/stage/NewCharacterView.h"

#include "engine/object/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

GH_COMPONENT(Orvo::ADVGame::NewCharacterView, "NewCharacterView");

namespace Orvo::ADVGame {

void NewCharacterView::SetCharacter(NewCharacterEntity* entity) {
    // A silhouette belongs to the character it was set for: a different character starts in normal
    // colours, while setting the same one again keeps the tint.
    if (character && entity && character->Character() != entity->Character()) ReSetCharacterBlack();
    character = entity;
    gameObject()->SetActive(true);
    if (!entity) return;
    const auto& body = entity->CharacterBodySpriteVO();
    // A body without a picture gets `toumei`, so the image does not go on showing the previous
    // character.
    Place(characterBodyImage.get(), body.Sprite() ? body.Sprite() : toumei, entity->CharacterBodyPostion());
    if (const auto* face = entity->CharacterFaceSpriteVO())
        Place(characterFaceImage.get(), face->Sprite() ? face->Sprite() : toumei,
              entity->CharacterFacePostion());
}

void NewCharacterView::Place(gh::Image* image, const std::shared_ptr<gh::Sprite>& sprite,
                             const CharacterPostionVO& at) {
    if (!image) return;
    image->sprite = sprite;
    // The native size comes from the sprite, so it is taken after the new one is assigned, and
    // only if there is one.
    if (sprite) image->SetNativeSize();
    image->transform()->localPosition = {at.Postion().x, at.Postion().y, 0};
    image->transform()->localScale = at.Scale();
}

void NewCharacterView::AppendEffect() {
    if (isShowed) return;
    isAnimating = true;
    Fade(0, 1, &NewCharacterView::CompleteAnimation);
    isShowed = true;
}

void NewCharacterView::DisAppendEffect() {
    if (!isShowed) return;
    isAnimating = true;
    Fade(1, 0, &NewCharacterView::CompleteDisAppendEffect);
    character = nullptr;
    isShowed = false;
}

// The tint is reset only once the fade is over, so a silhouette does not turn back to full colour
// while it is still visible.
void NewCharacterView::CompleteDisAppendEffect() {
    isAnimating = false;
    ReSetCharacterBlack();
}

// Both directions share this tween and differ only in the end values and in `atEnd`, the member
// called on completion. effectTime is in milliseconds: 300 gives 0.3 s. The callbacks go through a
// gh::Ref, so they do nothing once the view is gone.
void NewCharacterView::Fade(float from, float to, void (NewCharacterView::*atEnd)()) {
    gh::Ref<NewCharacterView> self = this;
    gh::tween::Value(from, to, effectTime / 1000.0,
                     [self](float a) {
                         if (self) self->SetViewAlpha(a);
                     })
        .SetEase(gh::tween::Ease::Linear)
        .OnComplete([self, atEnd] {
            if (self) (self.get()->*atEnd)();
        })
        .Target(gameObject());
}

void NewCharacterView::SetViewAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void NewCharacterView::SetCharacterBlack() { Tint(0); }

void NewCharacterView::ReSetCharacterBlack() { Tint(1); }

// The tint multiplies the picture, so black leaves the character's outline as a silhouette.
void NewCharacterView::Tint(float rgb) {
    // Each image keeps its own alpha, so tinting does not change how transparent it is; an image
    // that is not set is skipped.
    for (gh::Image* image : {characterBodyImage.get(), characterFaceImage.get()})
        if (image) image->color = gh::Color(rgb, rgb, rgb, image->color.a);
}

// A negative x scale mirrors the view. Both cases write the full scale, so calling with false
// undoes an earlier mirroring.
void NewCharacterView::SetCharacterDirection(bool inversion) {
    transform()->localScale = inversion ? gh::Vec3{-1, 1, 1} : gh::Vec3{1, 1, 1};
}

}  // namespace Orvo::ADVGame
