#pragma once
#include <memory>

#include "engine/media/Sprite.h"

namespace Orvo::ADVGame {

// A story picture record.
class IADVSpriteVO {
  public:
    virtual ~IADVSpriteVO() = default;
    virtual const std::shared_ptr<gh::Sprite>& Sprite() const = 0;
};

}  // namespace Orvo::ADVGame
