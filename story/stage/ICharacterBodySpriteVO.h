/*
 * Extends the picture record with character and costume, so readers of BodySpriteList can choose a
 * body without knowing the stored class.
 */
#pragma once
#include "escape/scenario/Character.h"
#include "story/stage/Costume.h"
#include "story/stage/IADVSpriteVO.h"

namespace Orvo::ADVGame {

class ICharacterBodySpriteVO : public IADVSpriteVO {
  public:
    virtual Orvo::ADVGame::Character Character() const = 0;
    virtual Orvo::ADVGame::Costume Costume() const = 0;
};

}  // namespace Orvo::ADVGame
