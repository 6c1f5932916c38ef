/*
 * Declares the progress record itself: it joins the item, flag and counter interfaces with order
 * puzzle input and transition scenes, and can render the whole as JSON text.
 */
#pragma once
#include <string>
#include <vector>

#include "escape/events/ICanHoldCountEvents.h"
#include "escape/events/ICanHoldEvents.h"
#include "escape/items/ICanHoldItems.h"
#include "escape/progress/UserOrderEvent.h"

namespace Orvo::EscapeFramework {

class IEscapeGameUserVO : public ICanHoldItems, public ICanHoldEvents, public ICanHoldCountEvents {
  public:
    virtual void AddCountEvent(const std::string& name) = 0;
    virtual void AddUserOrderEvent(const std::string& orderEventName, const std::string& orderEventKey) = 0;
    // The live entry (valid until the record next changes), or nullptr.
    virtual const UserOrderEvent* GetUserOrderEvent(const std::string& name) const = 0;
    // EscapeGameUserVO overrides this under the same doubled spelling, so a rename has to change
    // both together.
    virtual void ResetResetOrderEvent(const std::string& name) = 0;
    virtual const std::vector<std::string>& TransitionScenes() const = 0;
    virtual void AddTransitionScene(const std::string& name) = 0;
    virtual std::string ToJson() const = 0;
};

}  // namespace Orvo::EscapeFramework
