/*
 * Sends the player back to the stage start scene for the chapter already selected. OnRetry looks
 * that ID up among the quests the out-game controller returns for the highest chapter, and loads
 * the scene only on a match.
 */
#include "outgame/flow/RetryModuleRecepter.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/ui/UiEvent.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "outgame/controller/OutGameController.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::RetryModuleRecepter, "RetryModuleRecepter");
GH_METHOD(Orvo::WVRNEscape::RetryModuleRecepter, "OnRetry", &Orvo::WVRNEscape::RetryModuleRecepter::OnRetry);

namespace Orvo::WVRNEscape {

void RetryModuleRecepter::OnRetry() {
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    auto* outGame = gh::FindFirst<OuteGame::OutGameController>();
    if (!controller || !outGame) return;
    const int current = controller->GetSelectedChapterID();
    for (const IQuestVO* quest : outGame->GetUpOneQuestVOs(controller->GetHighestChapterID()))
        if (quest && quest->ID() == current) {
            controller->SetSelectedChapterID(quest->ID());
            SceneLoaderWithTween::LoadScene("02_StageStart", SceneLoadTweenType::CenterScale);
            return;
        }
    // Reached when no listed quest has the selected ID, an empty list included; the selection is
    // unchanged and no scene is loaded.
    gh::Log::Error("対象のクエストデータがありませんID=" + std::to_string(current));
}

}  // namespace Orvo::WVRNEscape
