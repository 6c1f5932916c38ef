#include "escape/controller/EscapeGameBootstrap.h"

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Awaitables.h"

GH_COMPONENT(Orvo::EscapeFramework::EscapeGameBootstrap, "EscapeGameBootstrap");

namespace Orvo::EscapeFramework {

void EscapeGameBootstrap::Awake() {
    if (gh::Scene* own = gameObject()->scene()) startScene = own->name;
    gh::Transform* root = transform();
    while (root->parent()) root = root->parent();
    gh::DontDestroyOnLoad(root->gameObject());
}

void EscapeGameBootstrap::Start() {
    // The controller's own start (its 10 ms wait and first pass) comes before the room loads, so
    // the room's scene-load events run once, from the controller's scene-loaded handler.
    if (!nextScene.empty()) StartCoroutine(OpenNextScene(nextScene, waitTime, startScene));
}

gh::Task<void> EscapeGameBootstrap::OpenNextScene(std::string sceneName, float waitTime,
                                                  std::string startScene) {
    co_await gh::Delay(static_cast<double>(waitTime) * 1000.0);
    gh::Scene* active = gh::SceneManager::GetActiveScene();
    if (active && active->name != startScene) co_return;
    gh::SceneManager::LoadScene(sceneName, gh::LoadSceneMode::Single);
}

}  // namespace Orvo::EscapeFramework
