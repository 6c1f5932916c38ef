#pragma once
#include "core/OutGameBase.h"
#include "engine/rx/Subject.h"
#include "outgame/home/HomeCharacterCommentGetUseCase.h"

namespace WVRNEscapeOut {

// Picks one of the comments that apply to the current quest, uniformly at random, and emits it
// and its pictures. The streams keep no last value: only views already listening see it.
class HomeCharacterCommentGetActor : public BaseActore, public HomeCharacterCommentGetUseCase {
  public:
    gh::rx::Observable<HomeCharacterCommentVO> HomeCharacterComment() const override {
        return homeCharacterComment.AsObservable();
    }
    gh::rx::Observable<HomeCharacterSpriteVO> HomeCharacterSprite() const override {
        return homeCharacterSprite.AsObservable();
    }
    // Nothing is emitted when no comment applies.
    void UpdateCharcterComment() override;

  private:
    gh::rx::Subject<HomeCharacterCommentVO> homeCharacterComment;
    gh::rx::Subject<HomeCharacterSpriteVO> homeCharacterSprite;
};

}  // namespace WVRNEscapeOut
