/*
 * Ties a body picture to the character and costume it shows, stored as fields and read through
 * ICharacterBodySpriteVO.
 */
#pragma once
#include <memory>

#include "core/ArchitectureCoreADVGame.h"
#include "engine/media/Sprite.h"
#include "engine/object/Fields.h"
#include "story/stage/ICharacterBodySpriteVO.h"

namespace Orvo::ADVGame {

class CharacterBodySpriteVO : public ArchitectureCore::ADVGame::AVO, public ICharacterBodySpriteVO {
  public:
    std::shared_ptr<gh::Sprite> bodySprite;
    // Inside the class the short names Character and Costume mean the getters, so the enum types
    // are written with their full namespace.
    Orvo::ADVGame::Character character = Orvo::ADVGame::Character::NONE;
    Orvo::ADVGame::Costume costume = Orvo::ADVGame::Costume::NONE;

    // Null when no picture is set; NewCharacterView then shows its `toumei` sprite instead.
    const std::shared_ptr<gh::Sprite>& Sprite() const override { return bodySprite; }
    Orvo::ADVGame::Character Character() const override { return character; }
    Orvo::ADVGame::Costume Costume() const override { return costume; }

    static void Fields(gh::FieldSet<CharacterBodySpriteVO>& f) {
        f("bodySprite", &CharacterBodySpriteVO::bodySprite);
        f("character", &CharacterBodySpriteVO::character);
        f("costume", &CharacterBodySpriteVO::costume);
    }
};

}  // namespace Orvo::ADVGame
