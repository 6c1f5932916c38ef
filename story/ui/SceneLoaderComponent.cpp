#include "story/ui/SceneLoaderComponent.h"

#include <memory>

#include "engine/object/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

GH_COMPONENT(SceneLoaderComponent, "SceneLoaderComponent");
GH_METHOD(SceneLoaderComponent, "LoadSceneAsync", &SceneLoaderComponent::LoadSceneAsync);

void SceneLoaderComponent::Start() {
    if (isLoadSceneOnStart) LoadSceneAsync();
}

void SceneLoaderComponent::LoadSceneAsync() {
    if (isLoading) return;
    isLoading = true;
    std::shared_ptr<gh::AsyncOperation> operation = gh::SceneManager::LoadSceneAsync(sceneName);
    operation->allowSceneActivation = false;
    // Not tied to this object: the release must come even though this scene is on its way out.
    gh::tween::DelayedCall(delay, [operation] { operation->allowSceneActivation = true; });
}
