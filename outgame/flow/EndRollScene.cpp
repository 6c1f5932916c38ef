#include "outgame/flow/EndRollScene.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/controller/EscapeOutInterfaces.h"
#include "outgame/quests/StageQuest.h"
#include "outgame/records/QuestRoomRecord.h"
#include "outgame/records/SeenScenesRecord.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::EndRollScene, "EndRollScene");

namespace Orvo::WVRNEscape {

// The last quest leads here rather than to the stage clear, so what the stage clear does for
// the other quests is done here: the lamp goes and the quest is recorded as cleared, which with
// the last quest cleared makes the game finished.
void EndRollScene::Start() {
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->HideHintDisplay();
    WVRNEscapeOut::QuestRoomRecord::Clear();
    std::optional<WVRNEscapeOut::StageQuest> quest = WVRNEscapeOut::StageQuest::Current();
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    if (quest && controller && controller->GetHighestChapterID() < quest->id)
        controller->SetintHighestChapterID(quest->id);
    if (skip) {
        skip->gameObject()->SetActive(false);
        skip->onClick.AddListener([] { Leave(); });
    }
    StartCoroutine(Run(this));
}

gh::Task<void> EndRollScene::Run(gh::Ref<EndRollScene> self) {
    auto shown = gh::WaitUntil([self] { return !self || !self->roll || self->roll->activeInHierarchy(); });
    co_await shown;
    if (!self) co_return;
    if (self->skip) self->skip->gameObject()->SetActive(WVRNEscapeOut::SeenScenesRecord::Load().ending);
    co_await gh::Delay(kWaitMilliseconds);
    if (!self) co_return;
    WVRNEscapeOut::SeenScenesRecord::Mark(&WVRNEscapeOut::SeenScenesRecord::ending);
    Leave();
}

// The tweened load refuses a second load while one runs, so a tap during it changes nothing.
void EndRollScene::Leave() { SceneLoaderWithTween::LoadScene("23_Title", SceneLoadTweenType::CenterScale); }

}  // namespace Orvo::WVRNEscape
