#pragma once
#include <memory>
#include <string>

#include "engine/media/Sprite.h"

namespace Orvo::ADVGame {

class IADVSpriteDataStore;

// A picture named by the macro runner's data, resolved in the story picture store.
class IADVImageVO {
  public:
    virtual ~IADVImageVO() = default;
    virtual const std::string& SpriteBackGroundName() const = 0;
    virtual std::shared_ptr<gh::Sprite> SpriteBackGround() const = 0;
    virtual void SetDataStore(std::shared_ptr<IADVSpriteDataStore> aDVSpriteDataStore) = 0;
};

}  // namespace Orvo::ADVGame
