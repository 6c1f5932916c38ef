#pragma once
#include <string>

#include "engine/scene/SceneManager.h"
#include "story/ui/SceneLoadTweenType.h"

// Scene changes with an exit animation on the current screen: the new scene is loaded at once
// but shown only when the animation has ended. A touch shield takes the player's presses in the
// meantime, and a request made while a load runs is ignored.
class SceneLoaderWithTween {
  public:
    static constexpr const char* SHIELD_RESOURCE = "Shiled";

    static void LoadScene(const std::string& scene, SceneLoadTweenType tweenType,
                          gh::LoadSceneMode loadSceneMode = gh::LoadSceneMode::Single);
    // Back to the scene that was active when the last load started.
    static void ReturnLoadScene();
    // Puts the touch shield over the active scene; null (logged) when the resource is missing.
    static gh::GameObject* CreateShield();

    static inline std::string prevSceneName;
    static inline bool loading = false;
};
