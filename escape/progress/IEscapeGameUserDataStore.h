/*
 * Declares the progress operations offered by the store: items, flags and counters come from the
 * three inherited interfaces, and this one adds yes/no queries, order puzzle input, transition
 * scenes and clearing.
 */
#pragma once
#include <string>
#include <vector>

#include "escape/events/ICanHoldCountEvents.h"
#include "escape/events/ICanHoldEvents.h"
#include "escape/items/ICanHoldItems.h"
#include "escape/progress/UserOrderEvent.h"

namespace Orvo::EscapeFramework {

class IEscapeGameUserDataStore : public ICanHoldItems, public ICanHoldEvents, public ICanHoldCountEvents {
  public:
    virtual bool GetEventFlagValue(const IEventFlagVO& flag) const = 0;
    virtual bool GetEventFlagValue(const std::string& name) const = 0;
    virtual bool InPossessionItem(const ItemVO& item) const = 0;
    virtual bool InPossessionItem(const std::string& itemName) const = 0;
    virtual void AddUserOrderEvent(const std::string& orderEventName, const std::string& orderEventKey) = 0;
    virtual const UserOrderEvent* GetUserOrderEvent(const std::string& name) const = 0;
    // The matching operation on IEscapeGameUserVO is spelled ResetResetOrderEvent, so a search for
    // this name does not find it.
    virtual void ResetOrderEvent(const std::string& name) = 0;
    virtual void ClearUserData() = 0;
    virtual const std::vector<std::string>& TransitionScenes() const = 0;
    virtual void AddTransitionScene(const std::string& name) = 0;
};

}  // namespace Orvo::EscapeFramework
