/*
 * Stores one named boolean of the progress record, readable through IEventFlagVO and listed field
 * by field for data conversion.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/object/Fields.h"
#include "escape/progress/IEventFlagVO.h"

namespace Orvo::EscapeFramework {

// A named on/off flag of the progress record.
class EventFlagVO : public IEventFlagVO {
  public:
    EventFlagVO() = default;
    EventFlagVO(std::string eventType, bool isOn) : eventType(std::move(eventType)), isOn(isOn) {}

    const std::string& EventType() const override { return eventType; }
    bool IsOn() const override { return isOn; }

    static void Fields(gh::FieldSet<EventFlagVO>& f) {
        f("eventType", &EventFlagVO::eventType);
        f("isOn", &EventFlagVO::isOn);
    }

  private:
    std::string eventType;
    // Off by default, so a default-constructed flag has an empty name and reads as not set.
    bool isOn = false;
};

}  // namespace Orvo::EscapeFramework
