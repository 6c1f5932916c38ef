/*
 * Holds one background row as plain fields, while readers that go through IADVSpriteVO see only
 * its picture.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/ArchitectureCoreADVGame.h"
#include "engine/media/Sprite.h"
#include "engine/object/Fields.h"
#include "story/stage/IADVSpriteVO.h"

namespace Orvo::ADVGame {

// One row of the background table. The picture is attached by hand and never imported.
class ADVSpriteVO : public ArchitectureCore::ADVGame::AVO, public IADVSpriteVO {
  public:
    int32_t id = 0;
    std::string fileName;
    std::string memo;
    // Null until a picture is attached; the store's BackgroundSpriteList leaves such rows out.
    std::shared_ptr<gh::Sprite> sprite;

    // An import matches old and new rows by this id to carry pictures over, so changing a row's id
    // in the sheet loses its picture.
    int32_t ID() const { return id; }
    const std::shared_ptr<gh::Sprite>& Sprite() const override { return sprite; }
    void SetSprite(std::shared_ptr<gh::Sprite> value) { sprite = std::move(value); }

    static void Fields(gh::FieldSet<ADVSpriteVO>& f) {
        f("id", &ADVSpriteVO::id);
        f("fileName", &ADVSpriteVO::fileName);
        f("memo", &ADVSpriteVO::memo);
        // Listed so that the picture is stored with the row; the sheet import erases this key
        // before it reads a row through the same list.
        f("sprite", &ADVSpriteVO::sprite);
    }
};

}  // namespace Orvo::ADVGame
