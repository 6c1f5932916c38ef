#pragma once
#include <memory>

#include "engine/object/Fields.h"
#include "story/stage/CharacterBodySpriteVO.h"
#include "story/stage/CharacterFaceSpriteVO.h"
#include "story/stage/CharacterPostionVO.h"

namespace Orvo::ADVGame {

class IADVSpriteVO;

// A character that the scenario runner can put on the stage. The face is replaced as rows play,
// and the change stays in the loaded asset: a character keeps its last face into the next scene.
class NewCharacterEntity {
  public:
    NewCharacterEntity() = default;
    NewCharacterEntity(Orvo::ADVGame::Character character,
                       Orvo::ADVGame::CharacterBodySpriteVO characterBodySpriteVO,
                       std::shared_ptr<Orvo::ADVGame::CharacterFaceSpriteVO> characterFaceSpriteVO,
                       CharacterPostionVO characterBodyPostion, CharacterPostionVO characterFacePostion)
        : character(character),
          characterBodySpriteVO(std::move(characterBodySpriteVO)),
          characterFaceSpriteVO(std::move(characterFaceSpriteVO)),
          characterBodyPostion(std::move(characterBodyPostion)),
          characterFacePostion(std::move(characterFacePostion)) {}

    Orvo::ADVGame::Character Character() const { return character; }
    const Orvo::ADVGame::CharacterBodySpriteVO& CharacterBodySpriteVO() const {
        return characterBodySpriteVO;
    }
    // Null when the entity has no face record.
    const Orvo::ADVGame::CharacterFaceSpriteVO* CharacterFaceSpriteVO() const {
        return characterFaceSpriteVO.get();
    }
    const CharacterPostionVO& CharacterBodyPostion() const { return characterBodyPostion; }
    const CharacterPostionVO& CharacterFacePostion() const { return characterFacePostion; }

    // Keeps `face` when it is a face record; anything else, null included, clears the face.
    void SetFaceSprite(const IADVSpriteVO* face);

    Orvo::ADVGame::Character character = Orvo::ADVGame::Character::NONE;
    Orvo::ADVGame::CharacterBodySpriteVO characterBodySpriteVO;
    std::shared_ptr<Orvo::ADVGame::CharacterFaceSpriteVO> characterFaceSpriteVO;
    CharacterPostionVO characterBodyPostion;
    CharacterPostionVO characterFacePostion;

    static void Fields(gh::FieldSet<NewCharacterEntity>& f) {
        f("character", &NewCharacterEntity::character);
        f("characterBodySpriteVO", &NewCharacterEntity::characterBodySpriteVO);
        f("characterFaceSpriteVO", &NewCharacterEntity::characterFaceSpriteVO);
        f("characterBodyPostion", &NewCharacterEntity::characterBodyPostion);
        f("characterFacePostion", &NewCharacterEntity::characterFacePostion);
    }
};

}  // namespace Orvo::ADVGame
