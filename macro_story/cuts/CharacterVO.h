#pragma once
#include "macro_story/cuts/ICaracterVO.h"

namespace Orvo::ADVGame {

class CharacterVO : public ICaracterVO {
  public:
    // Takes the name from the command head and the first costume and face words of its values.
    explicit CharacterVO(std::shared_ptr<ICommandWrapVO> commandWrapVO);

    const std::string& Name() const override { return name; }
    const std::string& SpriteBodyName() const override { return spriteBodyName; }
    const std::string& SpriteFaceName() const override { return spriteFaceName; }
    const std::shared_ptr<ICommandWrapVO>& Command() const override { return command; }
    void SetName(std::string value) { name = std::move(value); }
    void SetSpriteBodyName(std::string value) { spriteBodyName = std::move(value); }
    void SetSpriteFaceName(std::string value) { spriteFaceName = std::move(value); }
    void SetCommand(std::shared_ptr<ICommandWrapVO> value) { command = std::move(value); }

    bool ExistBodySprite() const;
    bool ExistFaseSprite() const;

    // Names read ignoring letter case; costume and face words also lose their parentheses.
    Orvo::ADVGame::Character Character() const override;
    Orvo::ADVGame::Costume Costume() const override;
    Orvo::ADVGame::Expression Expression() const override;

    const ICharacterBodySpriteVO* CharacterBodySpriteVO() const override;
    const ICharacterFaceSpriteVO* FaceSpriteVO() const override;
    // Without a record for the costume, the character's first body picture stands in.
    std::shared_ptr<gh::Sprite> BodySprite() const override;
    std::shared_ptr<gh::Sprite> FaceSprite() const override;
    // Without a placement record: the origin and unit scale.
    gh::Vec2 BodyPostion() const override;
    gh::Vec2 FacePostion() const override;
    gh::Vec3 BodyScale() const override;
    gh::Vec3 FaceScale() const override;

    void SetDataStore(std::shared_ptr<IADVSpriteDataStore> store) override {
        aDVSpriteDataStore = std::move(store);
    }
    bool AppendCharacter() const override;
    bool InversionCharacter() const override;
    bool DisAppendCharacter() const override;
    // Keeps the character's facing and entrance: only names, pictures and a leave carry over,
    // and an entrance already played is dropped.
    void UpDataCharacterStateFromNewCharacterVO(const ICaracterVO& newCharacterState) override;

  private:
    bool Holds(CommandValueType kind) const;

    std::shared_ptr<IADVSpriteDataStore> aDVSpriteDataStore;
    std::string name;
    std::string spriteBodyName;
    std::string spriteFaceName;
    std::shared_ptr<ICommandWrapVO> command;
};

}  // namespace Orvo::ADVGame
