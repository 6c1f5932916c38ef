#include "outgame/flow/QuestSceneRecepter.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "escape/controller/EscapeGameController.h"

GH_COMPONENT(Orvo::WVRNEscape::QuestSceneRecepter, "QuestSceneRecepter");

namespace Orvo::WVRNEscape {

void QuestSceneRecepter::Start() {
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->ShowHintDisplay();
}

}  // namespace Orvo::WVRNEscape
