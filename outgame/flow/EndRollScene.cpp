#include "outgame/flow/EndRollScene.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "escape/controller/EscapeGameController.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::EndRollScene, "EndRollScene");

namespace Orvo::WVRNEscape {

// The last quest leads here rather than to the stage clear, so the stage's hint lamp goes here.
void EndRollScene::Start() {
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->HideHintDisplay();
    StartCoroutine(Run(this));
}

gh::Task<void> EndRollScene::Run(gh::Ref<EndRollScene> self) {
    co_await gh::Delay(kWaitMilliseconds);
    if (self) SceneLoaderWithTween::LoadScene("23_Title", SceneLoadTweenType::CenterScale);
}

}  // namespace Orvo::WVRNEscape
