#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "escape/items/ItemCompostionInfo.h"

namespace Orvo::EscapeFramework {

class IItemDataVO {
  public:
    virtual ~IItemDataVO() = default;
    virtual const std::string& ItemName() const = 0;
    virtual const std::shared_ptr<gh::Sprite>& Sprite() const = 0;
    virtual const std::string& ItemDescription() const = 0;
    virtual const std::vector<ItemCompostionInfo>& ItemCompostionInfos() const = 0;
    // The name of this item when a and b combine into it, otherwise the empty string.
    virtual std::string JugSynthesizeable(const std::string& a, const std::string& b) const = 0;
};

}  // namespace Orvo::EscapeFramework
