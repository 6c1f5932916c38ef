#pragma once
#include <memory>

#include "engine/media/Sprite.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "story/stage/NewCharacterEntity.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

// One slot of the character stage: a body picture with the face laid over it, faded in and out
// over 500 ms. The slot holds the entity it shows, which lives in the story picture store; it is
// free again from the start of its fade-out.
class NewCharacterView : public ADVGameView {
  public:
    static constexpr int effectTime = 500;

    std::shared_ptr<gh::Sprite> toumei;
    gh::Ref<gh::Image> characterBodyImage;
    gh::Ref<gh::Image> characterFaceImage;
    gh::Ref<gh::CanvasGroup> canvasGroup;

    gh::Image* CharacterBodyImage() const { return characterBodyImage.get(); }
    gh::Image* CharacterFaceImage() const { return characterFaceImage.get(); }
    bool IsAnimating() const { return isAnimating; }
    bool IsShowed() const { return isShowed; }
    NewCharacterEntity* Character() const { return character; }

    void SetCharacter(NewCharacterEntity* entity);
    void AppendEffect();
    void DisAppendEffect();
    void SetCharacterBlack();
    void ReSetCharacterBlack();
    void SetCharacterDirection(bool inversion);
    void SetViewAlpha(float alpha);
    void CompleteAnimation() { isAnimating = false; }
    void CompleteDisAppendEffect();

    static void Fields(gh::FieldSet<NewCharacterView>& f) {
        f("toumei", &NewCharacterView::toumei);
        f("characterBodyImage", &NewCharacterView::characterBodyImage);
        f("characterFaceImage", &NewCharacterView::characterFaceImage);
        f("canvasGroup", &NewCharacterView::canvasGroup);
    }

  private:
    void Fade(float from, float to, void (NewCharacterView::*atEnd)());
    void Tint(float rgb);
    void Place(gh::Image* image, const std::shared_ptr<gh::Sprite>& sprite, const CharacterPostionVO& at);

    bool isShowed = false;
    bool isAnimating = false;
    NewCharacterEntity* character = nullptr;
};

}  // namespace Orvo::ADVGame
