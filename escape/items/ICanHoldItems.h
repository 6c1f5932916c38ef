/*
 * Abstract access to held items, which can be listed, added and decreased, either by item object
 * or by name alone.
 */
#pragma once
#include <string>
#include <vector>

#include "escape/items/ItemVO.h"

namespace Orvo::EscapeFramework {

class ICanHoldItems {
  public:
    virtual ~ICanHoldItems() = default;
    virtual const std::vector<ItemVO>& Items() const = 0;
    virtual void AddItem(const ItemVO& item) = 0;
    virtual void AddItem(const std::string& itemName) = 0;
    virtual void DecreaseItem(const ItemVO& item) = 0;
    virtual void DecreaseItem(const std::string& itemName) = 0;
};

}  // namespace Orvo::EscapeFramework
