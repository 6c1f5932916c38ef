/*
 * Starts loading the next scene at once, but holds its activation until the current screen's exit
 * animation calls `release`. `loading` is set before the shield is made and cleared when the
 * operation completes, so requests in between return early. Without a SceneLoadTweenTargetView to
 * animate, activation is not held back.
 */
#include "story/ui/SceneLoaderWithTween.h"

#include <memory>

#include "core/ArchitectureCore.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/object/Find.h"
#include "engine/scene/Scene.h"
#include "story/ui/MyTweener.h"
#include "story/ui/SceneLoadTweenTargetView.h"

// A flag left set would make LoadScene return at once, so the reset clears it.
GH_STATIC_RESET([] {
    SceneLoaderWithTween::prevSceneName.clear();
    SceneLoaderWithTween::loading = false;
});

gh::GameObject* SceneLoaderWithTween::CreateShield() {
    try {
        return Orvo::ArchitectureCore::TemplateFolder::BuiltinLoadInstantiateTo(SHIELD_RESOURCE);
    } catch (const std::exception& e) {
        // A missing shield is only logged, so the scene change still goes ahead.
        gh::Log::Warning(std::string("no touch shield: ") + e.what());
        return nullptr;
    }
}

void SceneLoaderWithTween::LoadScene(const std::string& sceneName, SceneLoadTweenType tweenType,
                                     gh::LoadSceneMode loadSceneMode) {
    if (loading) return;
    // A copy: the name may be prevSceneName itself, which changes below.
    const std::string scene = sceneName;
    loading = true;
    CreateShield();
    SceneLoadTweenTargetView* target = gh::FindFirst<SceneLoadTweenTargetView>();
    gh::Scene* active = gh::SceneManager::GetActiveScene();
    prevSceneName = active ? active->name : "";

    std::shared_ptr<gh::AsyncOperation> operation = gh::SceneManager::LoadSceneAsync(scene, loadSceneMode);
    operation->OnCompleted([] { loading = false; });
    if (!target) return;

    operation->allowSceneActivation = false;
    // The captured shared pointer keeps the operation alive until the animation ends.
    auto release = [operation] { operation->allowSceneActivation = true; };
    switch (tweenType) {
        case SceneLoadTweenType::SlideOutToLeft:
            MyTweener::SlideOutToLeft(target->transform(), release);
            break;
        case SceneLoadTweenType::CenterScale:
            MyTweener::ZoomOutTween(target->transform(), release);
            break;
        // Entry animations only: the screen leaves without one.
        case SceneLoadTweenType::SlideInFromBottom:
        case SceneLoadTweenType::SlideInFromRight:
            release();
            break;
    }
}

void SceneLoaderWithTween::ReturnLoadScene() {
    // This load updates prevSceneName as well: after going from A to B, one call returns to A and
    // the next goes to B.
    LoadScene(prevSceneName, SceneLoadTweenType::CenterScale, gh::LoadSceneMode::Single);
}
