/*
 * Waits on the first screen, instantiates the two controller templates, marks the copies to
 * survive scene loads and then loads the title. The controllers must exist before the load,
 * because a single-mode load replaces this scene and the templates are held by it.
 */
#include "outgame/flow/SplashScene.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Awaitables.h"
#include "escape/controller/EscapeGameController.h"
#include "outgame/flow/TallScreenAdjuster.h"

GH_COMPONENT(Orvo::WVRNEscape::SplashScene, "SplashScene");

namespace Orvo::WVRNEscape {

void SplashScene::Start() { StartCoroutine(Run(this)); }

gh::Task<void> SplashScene::Run(gh::Ref<SplashScene> self) {
    co_await gh::Delay(kWaitMilliseconds);
    if (!self) co_return;
    self->CreateControllers();
    gh::SceneManager::LoadScene(kNextScene, gh::LoadSceneMode::Single);
}

void SplashScene::CreateControllers() {
    for (const gh::TemplateRef<gh::GameObject>* controller : {&escapeController, &gameController}) {
        // An unset template is skipped, so the other controller is still made and the title still
        // loads.
        if (!*controller) continue;
        if (gh::GameObject* copy = controller->Instantiate(nullptr)) gh::DontDestroyOnLoad(copy);
    }
    auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>();
    gh::Component* window = escape ? escape->itemWindowView.component() : nullptr;
    // A window that already carries an adjuster gets no second one, which would shift it twice.
    if (window && !window->GetComponent<TallScreenAdjuster>())
        window->gameObject()->AddComponent<TallScreenAdjuster>();
}

}  // namespace Orvo::WVRNEscape
