/*
 * Declares a button that carries its destination as data: scene name, exit animation and load mode
 * are all fields, read when it is clicked.
 */
#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "engine/scene/LoadSceneModeNames.h"
#include "engine/ui/Button.h"
#include "story/ui/SceneLoadTweenType.h"

// A button that changes the scene through the tweened scene loader.
class SceneLoadButton : public gh::Button {
  public:
    std::string scene;
    SceneLoadTweenType tweenType = SceneLoadTweenType::CenterScale;
    gh::LoadSceneMode loadSceneMode = gh::LoadSceneMode::Single;

    void SetScene(const std::string& sceneName) { scene = sceneName; }

    void Start() override;

    static void Fields(gh::FieldSet<SceneLoadButton>& f) {
        // Brings in the base button's fields, which the three entries below do not cover.
        f.Inherit<gh::Button>();
        f("scene", &SceneLoadButton::scene);
        f("tweenType", &SceneLoadButton::tweenType);
        f("loadSceneMode", &SceneLoadButton::loadSceneMode);
    }
};
