#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "escape/events/EventFlag.h"

namespace Orvo::EscapeFramework {

// Passes when the named flag is on (or, by its setting, off; a flag never set is off).
class EventFlagIGnitionPoint {
  public:
    std::string EventType;
    Orvo::EscapeFramework::EventFlag EventFlag = Orvo::EscapeFramework::EventFlag::ON;

    static void Fields(gh::FieldSet<EventFlagIGnitionPoint>& f) {
        f("EventType", &EventFlagIGnitionPoint::EventType);
        f("EventFlag", &EventFlagIGnitionPoint::EventFlag);
    }
};

}  // namespace Orvo::EscapeFramework
