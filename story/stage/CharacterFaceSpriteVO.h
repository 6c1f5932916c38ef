/*
 * Holds one face picture with the character and expression it is looked up by, and lets a field
 * hold such a record or nothing. The FieldTraits specialization puts a null case around the
 * record's own field reading and writing.
 */
#pragma once
#include <memory>

#include "core/ArchitectureCoreADVGame.h"
#include "engine/media/Sprite.h"
#include "engine/object/Fields.h"
#include "story/stage/ICharacterFaceSpriteVO.h"

namespace Orvo::ADVGame {

class CharacterFaceSpriteVO : public ArchitectureCore::ADVGame::AVO, public ICharacterFaceSpriteVO {
  public:
    std::shared_ptr<gh::Sprite> faceSprite;
    // The type names are written in full because the methods Character() and Expression() hide
    // them inside the class.
    Orvo::ADVGame::Character character = Orvo::ADVGame::Character::NONE;
    Orvo::ADVGame::Expression expression = Orvo::ADVGame::Expression::NONE;

    const std::shared_ptr<gh::Sprite>& Sprite() const override { return faceSprite; }
    Orvo::ADVGame::Character Character() const override { return character; }
    Orvo::ADVGame::Expression Expression() const override { return expression; }

    static void Fields(gh::FieldSet<CharacterFaceSpriteVO>& f) {
        f("faceSprite", &CharacterFaceSpriteVO::faceSprite);
        f("character", &CharacterFaceSpriteVO::character);
        f("expression", &CharacterFaceSpriteVO::expression);
    }
};

}  // namespace Orvo::ADVGame

// An entity's face record may be absent: written as null, read back as none.
template <>
struct gh::FieldTraits<std::shared_ptr<Orvo::ADVGame::CharacterFaceSpriteVO>> {
    using V = Orvo::ADVGame::CharacterFaceSpriteVO;
    static void Read(const Json& j, std::shared_ptr<V>& v, ReadContext& ctx) {
        if (j.is_null()) return void(v.reset());
        // Filling a new record first means that v keeps its old value if ReadFields throws, and
        // that other holders of the old record see no change.
        auto record = std::make_shared<V>();
        ReadFields(j, *record, ctx);
        v = std::move(record);
    }
    static Json Write(const std::shared_ptr<V>& v, WriteContext& ctx) {
        return v ? WriteFields(*v, ctx) : Json(nullptr);
    }
    static FieldInfo Describe() {
        FieldInfo info = DescribeField<V>();
        info.nullable = true;
        return info;
    }
};
