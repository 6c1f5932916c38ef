/*
 * Hands the scene name straight to the engine's scene manager and keeps no state between calls.
 */
#include "escape/controller/SceneTransitionUseCase.h"

#include "engine/scene/SceneManager.h"

namespace Orvo::EscapeFramework {

void SceneTransitionUseCase::GotoScene(const std::string& sceneName) {
    gh::SceneManager::LoadScene(sceneName, gh::LoadSceneMode::Single);
}

}  // namespace Orvo::EscapeFramework
