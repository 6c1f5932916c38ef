/*
 * Abstract access to event flags: the current list can be read and one flag set at a time.
 */
#pragma once
#include <vector>

#include "escape/progress/EventFlagVO.h"

namespace Orvo::EscapeFramework {

class ICanHoldEvents {
  public:
    virtual ~ICanHoldEvents() = default;
    virtual const std::vector<EventFlagVO>& EventFlags() const = 0;
    virtual void SetEventFlag(const EventFlagVO& flag) = 0;
};

}  // namespace Orvo::EscapeFramework
