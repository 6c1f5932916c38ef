#pragma once
#include <string>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

// The correct sequence of keys for the order puzzle of that name.
class OrderEvent {
  public:
    std::string eventName;
    std::vector<std::string> orders;

    static void Fields(gh::FieldSet<OrderEvent>& f) {
        f("eventName", &OrderEvent::eventName);
        f("orders", &OrderEvent::orders);
    }
};

}  // namespace Orvo::EscapeFramework
