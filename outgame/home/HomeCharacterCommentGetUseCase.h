#pragma once
#include "engine/rx/Observable.h"
#include "outgame/home/HomeCharacterCommentVO.h"
#include "outgame/home/HomeCharacterSpriteVO.h"

namespace WVRNEscapeOut {

// Draws a home comment for the player's progress and publishes it with its pictures.
class HomeCharacterCommentGetUseCase {
  public:
    virtual ~HomeCharacterCommentGetUseCase() = default;
    virtual gh::rx::Observable<HomeCharacterCommentVO> HomeCharacterComment() const = 0;
    virtual gh::rx::Observable<HomeCharacterSpriteVO> HomeCharacterSprite() const = 0;
    virtual void UpdateCharcterComment() = 0;
};

}  // namespace WVRNEscapeOut
