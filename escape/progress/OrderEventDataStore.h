/*
 * Keeps the expected key sequences in a data-filled list and exposes them through
 * IOrderEventDataStore.
 */
#pragma once
#include <vector>

#include "core/EscapeFrameworkCore.h"
#include "escape/progress/IOrderEventDataStore.h"

namespace Orvo::EscapeFramework {

// The answers of the order puzzles.
class OrderEventDataStore : public ADataStore, public IOrderEventDataStore {
  public:
    // Refers to the live list, so changing orderEvents can invalidate entries obtained here.
    const std::vector<OrderEvent>& OrderEvents() const override { return orderEvents; }

    std::vector<OrderEvent> orderEvents;

    static void Fields(gh::FieldSet<OrderEventDataStore>& f) {
        f("orderEvents", &OrderEventDataStore::orderEvents);
    }
};

}  // namespace Orvo::EscapeFramework
