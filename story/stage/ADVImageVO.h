#pragma once
#include <memory>
#include <string>

#include "story/stage/IADVImageVO.h"
#include "story/stage/IADVSpriteDataStore.h"

namespace Orvo::ADVGame {

class ADVImageVO : public IADVImageVO {
  public:
    explicit ADVImageVO(std::string spriteBackGroundName)
        : spriteBackGroundName(std::move(spriteBackGroundName)) {}

    const std::string& SpriteBackGroundName() const override { return spriteBackGroundName; }
    // The first background picture whose asset name is withOutExtentionName; none without a store.
    std::shared_ptr<gh::Sprite> SpriteBackGround() const override;
    void SetDataStore(std::shared_ptr<IADVSpriteDataStore> store) override {
        aDVSpriteDataStore = std::move(store);
    }
    // The file-name part of the name, without folders and extension.
    std::string withOutExtentionName() const;

  private:
    std::shared_ptr<IADVSpriteDataStore> aDVSpriteDataStore;
    std::string spriteBackGroundName;
};

}  // namespace Orvo::ADVGame
