#include "outgame/flow/GameOverRecepter.h"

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
    if (retryButton)
        retryButton->onClick.AddListener([scene = quest->SceneName()] {
            SceneLoaderWithTween::LoadScene(scene, SceneLoadTweenType::CenterScale);
        });
    StartCoroutine(Guard(this));
}

gh::Task<void> GameOverRecepter::Guard(gh::Ref<GameOverRecepter> self) {
    const gh::Ref<gh::Button> buttons[] = {self->retryButton, self->titleButton, self->retryCardButton};
    for (const auto& button : buttons)
        if (button) button->interactable = false;
    auto wait = gh::Delay(GUARD_MILLISECONDS);
    co_await wait;
    for (const auto& button : buttons)
        if (button) button->interactable = true;
}

}  // namespace Orvo::WVRNEscape
