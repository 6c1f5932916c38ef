/*
 * Calls ClearUserData on the room controller once, from Start; where no EscapeGameController is
 * found, nothing is cleared.
 */
#include "outgame/flow/ClearEscapeGameUserDataRecepter.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "escape/controller/EscapeGameController.h"

GH_COMPONENT(Orvo::WVRNEscape::ClearEscapeGameUserDataRecepter, "ClearEscapeGameUserDataRecepter");

namespace Orvo::WVRNEscape {

void ClearEscapeGameUserDataRecepter::Start() {
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->ClearUserData();
}

}  // namespace Orvo::WVRNEscape
