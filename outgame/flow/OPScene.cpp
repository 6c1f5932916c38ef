/*
 * Runs the opening as one coroutine begun in Start: show a panel, wait, move on, and at the end
 * load the quest scene. The component can be destroyed during a wait, so self is tested after each
 * one before it is used again.
 */
#include "outgame/flow/OPScene.h"

#include "engine/object/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Awaitables.h"

GH_COMPONENT(Orvo::WVRNEscape::OPScene, "OPScene");

namespace Orvo::WVRNEscape {

namespace {
void Show(const gh::Ref<gh::GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}
}  // namespace

void OPScene::Start() { StartCoroutine(Play(this)); }

gh::Task<void> OPScene::Play(gh::Ref<OPScene> self) {
    Show(self->animationOne, true);
    co_await gh::Delay(20000);
    if (!self) co_return;
    Show(self->animationOne, false);
    Show(self->animationTwo, true);
    co_await gh::Delay(3000);
    if (!self) co_return;
    Show(self->animationTwo, false);
    // Panels three to six stay, each laid over the one before.
    const std::pair<gh::Ref<gh::GameObject> OPScene::*, double> rest[] = {
        {&OPScene::animationThree, 6000},
        {&OPScene::animationFour, 2500},
        {&OPScene::animationFive, 4000},
        {&OPScene::animationSix, 5000},
    };
    // Panel three appears 23 s in (20 + 3), four at 29, five at 31.5 and six at 35.5.
    for (auto [panel, wait] : rest) {
        Show(self.get()->*panel, true);
        co_await gh::Delay(wait);
        if (!self) co_return;
    }
    gh::SceneManager::LoadScene("1_1_Quest", gh::LoadSceneMode::Single);
}

}  // namespace Orvo::WVRNEscape
