#pragma once
#include <vector>

#include "story/stage/CharacterPostionVO.h"
#include "story/stage/IADVSpriteVO.h"
#include "story/stage/ICharacterBodySpriteVO.h"
#include "story/stage/ICharacterFaceSpriteVO.h"
#include "story/stage/NewCharacterEntity.h"

namespace Orvo::ADVGame {

// The story pictures. Every list but CharacterEntitys is built anew on each read.
class IADVSpriteDataStore {
  public:
    virtual ~IADVSpriteDataStore() = default;
    virtual std::vector<const ICharacterBodySpriteVO*> BodySpriteList() const = 0;
    virtual std::vector<const ICharacterFaceSpriteVO*> FaceSpriteList() const = 0;
    // Only the rows that have a picture attached.
    virtual std::vector<const IADVSpriteVO*> BackgroundSpriteList() const = 0;
    virtual std::vector<CharacterPostionVO> CharacterBodyPostionList() const = 0;
    virtual std::vector<CharacterPostionVO> CharacterFacePostionList() const = 0;
    virtual std::vector<NewCharacterEntity>& CharacterEntitys() = 0;
};

}  // namespace Orvo::ADVGame
