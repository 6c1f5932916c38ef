/*
 * Fills one destination button: title, picture and press handler. SetTransitionSceneName runs
 * again at each refresh of the bar, so it rebuilds the handler from scratch, and a press hands the
 * scene name to the bar's Move, which starts the loading.
 */
#include "escape/view/SceneTransitionButton.h"

#include "engine/object/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "escape/view/SceneTransitionView.h"

GH_COMPONENT(Orvo::EscapeFramework::SceneTransitionButton, "SceneTransitionButton");

namespace Orvo::EscapeFramework {

void SceneTransitionButton::SetbackGroundSprite(const std::shared_ptr<gh::Sprite>& sprite) {
    if (!backGround) return;
    backGround->sprite = sprite;
    // A null sprite clears the picture but leaves the size as it was.
    if (sprite) backGround->SetNativeSize();
}

void SceneTransitionButton::SetTransitionSceneName(const EscapeSceneObject& escapeSceneObject) {
    if (sceneDisplayName) sceneDisplayName->text = escapeSceneObject.StageTitle();
    if (!button) return;
    const std::string& sceneName = escapeSceneObject.OrvoSceneObject().SceneName();
    gh::Scene* active = gh::SceneManager::GetActiveScene();
    button->interactable = !(active && active->name == sceneName);
    // Otherwise listeners would pile up over the refreshes, and one press would call Move several
    // times.
    button->onClick.RemoveAllListeners();
    gh::Ref<SceneTransitionButton> self = this;
    button->onClick.AddListener([self, sceneName] {
        if (self && self->sceneTransitionView) self->sceneTransitionView->Move(sceneName);
    });
}

}  // namespace Orvo::EscapeFramework
