/*
 * A sprite value that also tells which character and which facial expression it belongs to.
 */
#pragma once
#include "story/Character.h"
#include "story/Expression.h"
#include "story/IADVSpriteVO.h"

namespace Orvo::ADVGame {

class ICharacterFaceSpriteVO : public IADVSpriteVO {
  public:
    virtual Orvo::ADVGame::Character Character() const = 0;
    virtual Orvo::ADVGame::Expression Expression() const = 0;
};

}  // namespace Orvo::ADVGame
