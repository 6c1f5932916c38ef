/*
 * Gives the entity its own copy of a face record, so later changes to the source record do not
 * reach it, though both share the same sprite.
 */
#include "story/stage/NewCharacterEntity.h"

namespace Orvo::ADVGame {

void NewCharacterEntity::SetFaceSprite(const IADVSpriteVO* face) {
    auto* record = dynamic_cast<const Orvo::ADVGame::CharacterFaceSpriteVO*>(face);
    if (record)
        characterFaceSpriteVO = std::make_shared<Orvo::ADVGame::CharacterFaceSpriteVO>(*record);
    else
        characterFaceSpriteVO.reset();
}

}  // namespace Orvo::ADVGame
