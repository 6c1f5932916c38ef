/*
 * Read-only view of a named flag: its name and on/off state.
 */
#pragma once
#include <string>

namespace Orvo::EscapeFramework {

class IEventFlagVO {
  public:
    virtual ~IEventFlagVO() = default;
    virtual const std::string& EventType() const = 0;
    virtual bool IsOn() const = 0;
};

}  // namespace Orvo::EscapeFramework
