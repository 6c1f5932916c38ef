/*
 * Sets out what a cut's character offers: its words as text, the same words as enumeration values,
 * the pictures and placements found from them, and its entrance, inversion and leave flags. The
 * sprite store has to be supplied before the lookups can find anything.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/Sprite.h"
#include "macro_story/cuts/ICommandWrapVO.h"
#include "story/scenario/Character.h"
#include "story/stage/Costume.h"
#include "story/stage/Expression.h"
#include "story/stage/IADVSpriteDataStore.h"
#include "story/stage/ICharacterBodySpriteVO.h"
#include "story/stage/ICharacterFaceSpriteVO.h"

namespace Orvo::ADVGame {

// One character of one cut, with its pictures and stage placement looked up in the sprite store.
class ICaracterVO {
  public:
    virtual ~ICaracterVO() = default;
    virtual const std::string& Name() const = 0;
    // Return types carry their namespace because the methods share the types' names.
    virtual Orvo::ADVGame::Expression Expression() const = 0;
    virtual Orvo::ADVGame::Character Character() const = 0;
    virtual Orvo::ADVGame::Costume Costume() const = 0;
    virtual const std::string& SpriteBodyName() const = 0;
    // May be null when no record matches, so callers must test it.
    virtual const ICharacterBodySpriteVO* CharacterBodySpriteVO() const = 0;
    virtual const ICharacterFaceSpriteVO* FaceSpriteVO() const = 0;
    virtual const std::string& SpriteFaceName() const = 0;
    virtual std::shared_ptr<gh::Sprite> BodySprite() const = 0;
    virtual std::shared_ptr<gh::Sprite> FaceSprite() const = 0;
    virtual gh::Vec2 BodyPostion() const = 0;
    virtual gh::Vec2 FacePostion() const = 0;
    virtual gh::Vec3 BodyScale() const = 0;
    virtual gh::Vec3 FaceScale() const = 0;
    // Shared, not copied: edits to the command are seen by its other holders.
    virtual const std::shared_ptr<ICommandWrapVO>& Command() const = 0;
    virtual void SetDataStore(std::shared_ptr<IADVSpriteDataStore> aDVSpriteDataStore) = 0;
    virtual bool AppendCharacter() const = 0;
    virtual bool InversionCharacter() const = 0;
    virtual bool DisAppendCharacter() const = 0;
    // Merges a later state into this one instead of replacing it, changing the receiver and
    // reading the argument.
    virtual void UpDataCharacterStateFromNewCharacterVO(const ICaracterVO& newCharacterState) = 0;
};

}  // namespace Orvo::ADVGame
