/*
 * Waits kWaitMilliseconds once the scene starts, then loads the 23_Title scene. The Ref check
 * skips the load if this object was destroyed during the wait.
 */
#include "outgame/EndRollScene.h"

#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::EndRollScene, "EndRollScene");

namespace Orvo::WVRNEscape {

void EndRollScene::Start() { StartCoroutine(Run(this)); }

gh::Task<void> EndRollScene::Run(gh::Ref<EndRollScene> self) {
    co_await gh::Delay(kWaitMilliseconds);
    if (self) SceneLoaderWithTween::LoadScene("23_Title", SceneLoadTweenType::CenterScale);
}

}  // namespace Orvo::WVRNEscape
