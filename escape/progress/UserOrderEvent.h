#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

// The keys entered so far for one order puzzle, oldest first.
class UserOrderEvent {
  public:
    UserOrderEvent() = default;
    UserOrderEvent(std::string eventName, std::vector<std::string> orders)
        : eventName(std::move(eventName)), orders(std::move(orders)) {}

    std::string eventName;
    std::vector<std::string> orders;

    static void Fields(gh::FieldSet<UserOrderEvent>& f) {
        f("eventName", &UserOrderEvent::eventName);
        f("orders", &UserOrderEvent::orders);
    }
};

}  // namespace Orvo::EscapeFramework
