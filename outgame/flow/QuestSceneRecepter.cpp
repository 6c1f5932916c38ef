#include "outgame/flow/QuestSceneRecepter.h"

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/scene/Scene.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "outgame/flow/QuestMenu.h"
#include "outgame/records/QuestRoomRecord.h"

GH_COMPONENT(Orvo::WVRNEscape::QuestSceneRecepter, "QuestSceneRecepter");

namespace Orvo::WVRNEscape {

void QuestSceneRecepter::Start() {
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->ShowHintDisplay();
    if (auto* menu = gh::FindFirst<QuestMenu>()) menu->Show();
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    if (controller && gameObject()->scene())
        WVRNEscapeOut::QuestRoomRecord::Enter(controller->GetSelectedChapterID(),
                                              gameObject()->scene()->name);
}

void QuestSceneRecepter::OnDestroy() {
    if (auto* menu = gh::FindFirst<QuestMenu>()) menu->Hide();
}

}  // namespace Orvo::WVRNEscape
