#pragma once
#include <string>

namespace Orvo::EscapeFramework {

// Carried by whatever the player drags out of the item window: names the item it stands for.
class IDraggedItem {
  public:
    virtual ~IDraggedItem() = default;
    virtual const std::string& DraggedItemName() const = 0;
};

}  // namespace Orvo::EscapeFramework
