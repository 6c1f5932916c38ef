#pragma once
#include <memory>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "story/cuts/ICaracterVO.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

// One place on the macro stage: a body with a face over it, faded in when its character
// appears and out when it leaves.
class CharacterView : public ADVGameView {
  public:
    gh::Ref<gh::Image> characterBodyImage;
    gh::Ref<gh::Image> characterFaceImage;
    gh::Ref<gh::CanvasGroup> canvasGroup;

    gh::Image* CharacterBodyImage() const { return characterBodyImage.get(); }
    gh::Image* CharacterFaceImage() const { return characterFaceImage.get(); }
    const std::shared_ptr<ICaracterVO>& CaracterVO() const { return caracterVO; }
    bool AppendCharacter() const { return caracterVO && caracterVO->AppendCharacter(); }
    bool InversionCharacter() const { return caracterVO && caracterVO->InversionCharacter(); }
    bool DisAppendCharacter() const { return caracterVO && caracterVO->DisAppendCharacter(); }
    bool IsAnimating() const { return isAnimating; }
    // Milliseconds of the fade: the record's first time value when it appears or leaves, else 0.
    // A time that is no whole number throws.
    int32_t effectTime() const;

    void SetCharacterVO(std::shared_ptr<ICaracterVO> vo);
    void SetCharacterDirection();
    void AppendEffect();
    void DisAppendEffect();
    void SetViewAlpha(float alpha);
    void CompleteAnimation() { isAnimating = false; }

    static void Fields(gh::FieldSet<CharacterView>& f) {
        f("characterBodyImage", &CharacterView::characterBodyImage);
        f("characterFaceImage", &CharacterView::characterFaceImage);
        f("canvasGroup", &CharacterView::canvasGroup);
    }

  private:
    void Fade(float from, float to, int32_t milliseconds);

    std::shared_ptr<ICaracterVO> caracterVO;
    bool isShowed = false;
    bool isAnimating = false;
};

}  // namespace Orvo::ADVGame
