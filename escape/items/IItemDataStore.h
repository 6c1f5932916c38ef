#pragma once
#include <string>
#include <vector>

#include "escape/items/IItemDataVO.h"

namespace Orvo::EscapeFramework {

class IItemDataStore {
  public:
    virtual ~IItemDataStore() = default;
    // A new list of the catalogue's entries, in catalogue order.
    virtual std::vector<const IItemDataVO*> Items() const = 0;
    virtual const IItemDataVO* GetItemFromItemName(const std::string& name) const = 0;
};

}  // namespace Orvo::EscapeFramework
