/*
 * A sprite value that also tells which character and which costume it belongs to.
 */
#pragma once
#include "story/Character.h"
#include "story/Costume.h"
#include "story/IADVSpriteVO.h"

namespace Orvo::ADVGame {

class ICharacterBodySpriteVO : public IADVSpriteVO {
  public:
    virtual Orvo::ADVGame::Character Character() const = 0;
    virtual Orvo::ADVGame::Costume Costume() const = 0;
};

}  // namespace Orvo::ADVGame
