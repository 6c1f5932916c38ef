/*
 * Keeps the room buttons in step with the controller's list of destinations and runs the move
 * between rooms. Start hands each button a link back to this view, and Update repeats
 * UpdateButtons on a timer. A press comes back through Move, which starts MoveRoutine: black-out,
 * sound, scene load, black-in, then a last refresh. PlayBlack sets the transitioning flag that
 * makes Move ignore further presses.
 */
#include "escape/view/SceneTransitionView.h"

#include "engine/object/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "escape/controller/EscapeGameController.h"

GH_COMPONENT(Orvo::EscapeFramework::SceneTransitionView, "SceneTransitionView");

namespace Orvo::EscapeFramework {

void SceneTransitionView::Start() {
    for (auto& button : buttons)
        if (button) button->Initialize(this);
    UpdateButtons();
}

void SceneTransitionView::Update() {
    // Time is added after the test, and the excess is dropped at the reset: with 0.25-second
    // frames the sum reads 0, 0.25, then 0.5, so the third call refreshes.
    if (currentTime >= UPDATE_INTERVAL) {
        currentTime = 0;
        UpdateButtons();
    }
    currentTime += static_cast<float>(gh::Time::deltaTime());
}

void SceneTransitionView::UpdateButtons() {
    auto* controller = ViewExtensions::GetController<EscapeGameController>(this);
    std::vector<EscapeSceneObject> destinations;
    if (controller) destinations = controller->GetTransitionScenes();
    // All are hidden first, so buttons beyond the destinations stay off: three destinations on
    // five buttons leave the last two hidden.
    for (auto& button : buttons)
        if (button) button->gameObject()->SetActive(false);
    gh::Scene* active = gh::SceneManager::GetActiveScene();
    std::string current = active ? active->name : "";
    for (size_t i = 0; i < destinations.size() && i < buttons.size(); ++i) {
        SceneTransitionButton* button = buttons[i].get();
        if (!button) continue;
        button->SetTransitionSceneName(destinations[i]);
        button->gameObject()->SetActive(true);
        bool here = destinations[i].OrvoSceneObject().SceneName() == current;
        button->SetbackGroundSprite(here ? buttonEnable : buttonDiable);
    }
}

gh::Task<void> SceneTransitionView::PlayBlack(gh::Ref<SceneTransitionView> self, std::string state) {
    self->transitioning = true;
    if (self->animator) self->animator->Play(state);
    co_await gh::Delay(kBlackMilliseconds);
    // The view may have been destroyed during the wait, so the Ref is tested before the flag is
    // written.
    if (self) self->transitioning = false;
}

gh::Task<void> SceneTransitionView::PlayBlackOut() { return PlayBlack(this, "BlackOut"); }

gh::Task<void> SceneTransitionView::PlayBlackIn() { return PlayBlack(this, "BlackIn"); }

void SceneTransitionView::Move(const std::string& sceneName) {
    if (transitioning) return;
    gh::Run(MoveRoutine(this, sceneName), this);
}

gh::Task<void> SceneTransitionView::MoveRoutine(gh::Ref<SceneTransitionView> self, std::string sceneName) {
    co_await self->PlayBlackOut();
    if (!self) co_return;
    if (auto* controller = ViewExtensions::GetController<EscapeGameController>(self.get()))
        if (auto* definitions = controller->GetEscapeGameDefins())
            controller->PlaySE(definitions->DecisionSE());
    gh::SceneManager::LoadScene(sceneName, gh::LoadSceneMode::Single);
    co_await self->PlayBlackIn();
    // The buttons show the new room at once rather than at the next refresh, so that its button
    // cannot be pressed in the moment between the black-in and that refresh.
    if (self) self->UpdateButtons();
}

}  // namespace Orvo::EscapeFramework
