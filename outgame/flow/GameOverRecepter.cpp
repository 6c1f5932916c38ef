/*
 * Prepares the choices after a game over, provided there is a current quest; without one it
 * returns to the episodes and sets up nothing. The title and retry buttons get their scene loads
 * first, then a coroutine holds them and the retry card button back for a short while.
 */
#include "outgame/flow/GameOverRecepter.h"

#include <iterator>
#include <utility>

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/quests/StageQuest.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::GameOverRecepter, "GameOverRecepter");

namespace Orvo::WVRNEscape {

void GameOverRecepter::Start() {
    std::optional<WVRNEscapeOut::StageQuest> quest = WVRNEscapeOut::StageQuest::Current();
    if (!quest) {
        WVRNEscapeOut::StageQuest::ReturnToEpisodes();
        return;
    }
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) escape->HideHintDisplay();
    if (titleButton)
        titleButton->onClick.AddListener(
            [] { SceneLoaderWithTween::LoadScene("23_Title", SceneLoadTweenType::CenterScale); });
    // The scene name is worked out now and kept in the listener, so a press loads the quest that
    // was current when this screen started.
    if (retryButton)
        retryButton->onClick.AddListener([scene = quest->SceneName()] {
            SceneLoaderWithTween::LoadScene(scene, SceneLoadTweenType::CenterScale);
        });
    StartCoroutine(Guard(this));
}

gh::Task<void> GameOverRecepter::Guard(gh::Ref<GameOverRecepter> self) {
    // The buttons keep their look meanwhile (no grey flash), as a story choice that stops reacting does.
    const gh::Ref<gh::Button> buttons[] = {self->retryButton, self->titleButton, self->retryCardButton};
    // Slot i keeps the transition of buttons[i]; an unset button leaves its slot unused.
    gh::Transition looks[std::size(buttons)] = {};
    for (size_t i = 0; i < std::size(buttons); ++i)
        if (gh::Button* button = buttons[i].get()) {
            // The transition goes off before interactable does, so the disabled look has nothing
            // to show it.
            looks[i] = std::exchange(button->transition, gh::Transition::None);
            button->interactable = false;
        }
    auto wait = gh::Delay(GUARD_MILLISECONDS);
    co_await wait;
    // Works from the copied refs, not from self, and checks each one again after the wait.
    for (size_t i = 0; i < std::size(buttons); ++i)
        if (gh::Button* button = buttons[i].get()) {
            button->interactable = true;
            button->transition = looks[i];
        }
}

}  // namespace Orvo::WVRNEscape
