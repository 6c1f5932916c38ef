/*
 * Shows one character as a body and face picture and fades the pair through a canvas group.
 * SetCharacterVO stores the record first, because the fade time, the direction and the append and
 * leave flags are all read from it afterwards. AppendEffect and DisAppendEffect then start a
 * linear fade, with isShowed keeping either from running twice in a row.
 */
#include "macro_story/views/CharacterView.h"

#include "engine/object/Registry.h"
#include "engine/tween/Tween.h"
#include "macro_story/cuts/CommandWrapVO.h"
#include "macro_story/parser/MacroNumber.h"

GH_COMPONENT(Orvo::ADVGame::CharacterView, "CharacterView");

namespace Orvo::ADVGame {

namespace {

// An element without a picture is switched off rather than drawn as a plain box.
void Place(gh::Image* image, std::shared_ptr<gh::Sprite> sprite, gh::Vec2 at, gh::Vec3 scale) {
    if (!image) return;
    image->sprite = std::move(sprite);
    image->SetEnabled(image->sprite != nullptr);
    if (image->sprite) image->SetNativeSize();
    image->transform()->localPosition = {at.x, at.y, 0};
    image->transform()->localScale = scale;
}

}  // namespace

int32_t CharacterView::effectTime() const {
    if (!AppendCharacter() && !DisAppendCharacter()) return 0;
    const CommandVO* time =
        CommandWrapVO::FindValue(caracterVO->Command()->CommandValues(), CommandValueType::TIME);
    return time ? MacroNumber::Parse(time->Value()) : 0;
}

void CharacterView::SetCharacterVO(std::shared_ptr<ICaracterVO> vo) {
    caracterVO = std::move(vo);
    gameObject()->SetActive(true);
    if (!caracterVO) return;
    Place(characterBodyImage.get(), caracterVO->BodySprite(), caracterVO->BodyPostion(),
          caracterVO->BodyScale());
    Place(characterFaceImage.get(), caracterVO->FaceSprite(), caracterVO->FacePostion(),
          caracterVO->FaceScale());
}

void CharacterView::SetCharacterDirection() {
    // Mirrors on the slot's own transform, so body and face turn together and their separate
    // scales stay as placed.
    transform()->localScale = InversionCharacter() ? gh::Vec3{-1, 1, 1} : gh::Vec3{1, 1, 1};
}

void CharacterView::AppendEffect() {
    if (isShowed) return;
    // Read before any flag changes, because parsing can throw: a bad time then leaves the view as
    // it was.
    const int32_t milliseconds = effectTime();
    isAnimating = true;
    Fade(0, 1, milliseconds);
    // Flips as the fade starts, not when it ends; isAnimating tells whether the fade still runs.
    isShowed = true;
}

void CharacterView::DisAppendEffect() {
    if (!isShowed) return;
    const int32_t milliseconds = effectTime();
    isAnimating = true;
    Fade(1, 0, milliseconds);
    isShowed = false;
}

void CharacterView::SetViewAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void CharacterView::Fade(float from, float to, int32_t milliseconds) {
    gh::Ref<CharacterView> self = this;
    SetViewAlpha(from);
    // The tween takes seconds: 500 gives 0.5. Dividing by 1000.0 keeps the fraction that integer
    // division would drop.
    gh::tween::Value(from, to, milliseconds / 1000.0,
                     [self](float a) {
                         if (self) self->SetViewAlpha(a);
                     })
        .SetEase(gh::tween::Ease::Linear)
        .OnComplete([self] {
            if (self) self->CompleteAnimation();
        })
        .Target(gameObject());
}

}  // namespace Orvo::ADVGame
