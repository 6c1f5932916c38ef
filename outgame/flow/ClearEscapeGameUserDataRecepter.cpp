#include "outgame/flow/ClearEscapeGameUserDataRecepter.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/records/QuestRoomRecord.h"

GH_COMPONENT(Orvo::WVRNEscape::ClearEscapeGameUserDataRecepter, "ClearEscapeGameUserDataRecepter");

namespace Orvo::WVRNEscape {

void ClearEscapeGameUserDataRecepter::Start() {
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->ClearUserData();
    WVRNEscapeOut::QuestRoomRecord::Clear();  // the rooms begin afresh: none to go back to as it was
}

}  // namespace Orvo::WVRNEscape
