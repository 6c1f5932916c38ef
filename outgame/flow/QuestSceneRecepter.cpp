/*
 * Ties the hint lamp, the menu and the room record to the life of a quest scene: Start turns them
 * on or writes them, and OnDestroy takes back only the menu, so the record outlasts the room.
 */
#include "outgame/flow/QuestSceneRecepter.h"

#include "engine/object/Docs.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/scene/Scene.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "outgame/flow/QuestMenu.h"
#include "outgame/records/QuestRoomRecord.h"

GH_COMPONENT(Orvo::WVRNEscape::QuestSceneRecepter, "QuestSceneRecepter");
GH_DOCS(
    {"QuestSceneRecepter",
     "Sits in every scene a quest is played in: lights the hint lamp, offers the room's menu and records the "
     "room to come back to."});

namespace Orvo::WVRNEscape {

void QuestSceneRecepter::Start() {
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->ShowHintDisplay();
    if (auto* menu = gh::FindFirst<QuestMenu>()) menu->Show();
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    // The record needs both the selected quest and the scene's name; if either is lacking, Enter
    // is not called.
    if (controller && gameObject()->scene())
        WVRNEscapeOut::QuestRoomRecord::Enter(controller->GetSelectedChapterID(),
                                              gameObject()->scene()->name);
}

void QuestSceneRecepter::OnDestroy() {
    // The menu is looked up again here, as it may already be gone.
    if (auto* menu = gh::FindFirst<QuestMenu>()) menu->Hide();
}

}  // namespace Orvo::WVRNEscape
