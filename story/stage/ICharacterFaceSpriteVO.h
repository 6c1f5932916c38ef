/*
 * Extends the picture record with character and expression, the same pair that the store's
 * FindFaceSprite compares to choose a face.
 */
#pragma once
#include "escape/scenario/Character.h"
#include "escape/scenario/Expression.h"
#include "story/stage/IADVSpriteVO.h"

namespace Orvo::ADVGame {

class ICharacterFaceSpriteVO : public IADVSpriteVO {
  public:
    virtual Orvo::ADVGame::Character Character() const = 0;
    virtual Orvo::ADVGame::Expression Expression() const = 0;
};

}  // namespace Orvo::ADVGame
