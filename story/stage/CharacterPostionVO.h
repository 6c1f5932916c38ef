#pragma once
#include "core/ArchitectureCoreADVGame.h"
#include "engine/core/Math.h"
#include "engine/object/Fields.h"
#include "escape/scenario/Character.h"

namespace Orvo::ADVGame {

// Where a character's body or face sits in its stage slot, and at what scale.
class CharacterPostionVO : public ArchitectureCore::ADVGame::AVO {
  public:
    gh::Vec2 postion;
    Orvo::ADVGame::Character character = Orvo::ADVGame::Character::NONE;
    gh::Vec3 scale{1, 1, 1};

    gh::Vec2 Postion() const { return postion; }
    Orvo::ADVGame::Character Character() const { return character; }
    gh::Vec3 Scale() const { return scale; }

    static void Fields(gh::FieldSet<CharacterPostionVO>& f) {
        f("postion", &CharacterPostionVO::postion);
        f("character", &CharacterPostionVO::character);
        f("scale", &CharacterPostionVO::scale);
    }
};

}  // namespace Orvo::ADVGame
