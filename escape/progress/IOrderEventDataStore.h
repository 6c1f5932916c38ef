/*
 * Read-only access to the order puzzles' correct key sequences, returned by reference.
 */
#pragma once
#include <vector>

#include "escape/progress/OrderEvent.h"

namespace Orvo::EscapeFramework {

class IOrderEventDataStore {
  public:
    virtual ~IOrderEventDataStore() = default;
    virtual const std::vector<OrderEvent>& OrderEvents() const = 0;
};

}  // namespace Orvo::EscapeFramework
