#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "escape/events/CountEventJudge.h"

namespace Orvo::EscapeFramework {

// Passes when the named counter compares with the value as its setting says.
class CountEventIGnitionPoint {
  public:
    std::string CountEventName;
    int CountEventValue = 0;
    Orvo::EscapeFramework::CountEventJudge CountEventJudge = Orvo::EscapeFramework::CountEventJudge::等しい;

    static void Fields(gh::FieldSet<CountEventIGnitionPoint>& f) {
        f("CountEventName", &CountEventIGnitionPoint::CountEventName);
        f("CountEventValue", &CountEventIGnitionPoint::CountEventValue);
        f("CountEventJudge", &CountEventIGnitionPoint::CountEventJudge);
    }
};

}  // namespace Orvo::EscapeFramework
