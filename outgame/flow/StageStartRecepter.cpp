/*
 * Shows the current quest's title card for three seconds, then loads its scene; with no current
 * quest it goes back to the episodes instead.
 */
#include "outgame/flow/StageStartRecepter.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/quests/StageQuest.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::StageStartRecepter, "StageStartRecepter");

namespace Orvo::WVRNEscape {

void StageStartRecepter::Start() {
    std::optional<WVRNEscapeOut::StageQuest> quest = WVRNEscapeOut::StageQuest::Current();
    if (!quest) {
        WVRNEscapeOut::StageQuest::ReturnToEpisodes();
        return;
    }
    if (title) quest->ShowLabel(*title);
    if (subTitle) subTitle->text = quest->title;
    // The scene name is passed by value, so the coroutine has its own copy after Start and its
    // local quest are gone.
    StartCoroutine(Run(this, quest->SceneName()));
}

gh::Task<void> StageStartRecepter::Run(gh::Ref<StageStartRecepter> self, std::string questScene) {
    co_await gh::Delay(kWaitMilliseconds);
    // If the card was destroyed during the wait, neither the lamp nor the load follows.
    if (!self) co_return;
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->ShowHintDisplay();
    SceneLoaderWithTween::LoadScene(questScene, SceneLoadTweenType::CenterScale);
}

}  // namespace Orvo::WVRNEscape
