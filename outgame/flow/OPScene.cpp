/*
 * Runs the opening on a timer and then loads the first quest. The timer and the skip button both
 * end in Leave, where one shared flag lets only the first of them load the scene.
 */
#include "outgame/flow/OPScene.h"

#include <utility>

#include "engine/object/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Awaitables.h"
#include "outgame/records/SeenScenesRecord.h"

GH_COMPONENT(Orvo::WVRNEscape::OPScene, "OPScene");

namespace Orvo::WVRNEscape {

namespace {
void Show(const gh::Ref<gh::GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}
}  // namespace

void OPScene::Start() {
    if (skip) {
        skip->gameObject()->SetActive(WVRNEscapeOut::SeenScenesRecord::Load().opening);
        gh::Ref<OPScene> self = this;
        skip->onClick.AddListener([self] {
            if (self) self->Leave();
        });
    }
    StartCoroutine(Play(this));
}

void OPScene::Leave() {
    // exchange returns the old value: the first call reads false and loads, a later one reads true
    // and stops.
    if (std::exchange(leaving, true)) return;
    gh::SceneManager::LoadScene(NEXT_SCENE, gh::LoadSceneMode::Single);
}

gh::Task<void> OPScene::Play(gh::Ref<OPScene> self) {
    Show(self->animationOne, true);
    co_await gh::Delay(20000);
    // The object may have gone during a wait, so self is tested after each one before it is used.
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
    // Each wait follows its own panel: the fourth appears at 29 s (20 + 3 + 6), the fifth at 31.5
    // s.
    for (auto [panel, wait] : rest) {
        Show(self.get()->*panel, true);
        co_await gh::Delay(wait);
        if (!self) co_return;
    }
    // Reached only when the last wait has ended, so a skip does not mark the opening itself.
    WVRNEscapeOut::SeenScenesRecord::Mark(&WVRNEscapeOut::SeenScenesRecord::opening);
    self->Leave();
}

}  // namespace Orvo::WVRNEscape
