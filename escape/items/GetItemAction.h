#pragma once
#include <functional>

#include "escape/items/IItemVO.h"

namespace Orvo::EscapeFramework {

// Told of every item an item event gives (the item window opens its detail).
using GetItemAction = std::function<void(const IItemVO&)>;

}  // namespace Orvo::EscapeFramework
