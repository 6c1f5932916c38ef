#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"

// Loads a scene and shows it `delay` seconds later (a splash that holds the next screen back).
class SceneLoaderComponent : public gh::Component {
  public:
    std::string sceneName;
    bool isLoadSceneOnStart = false;
    float delay = 0;

    // Ignored while a load runs.
    void LoadSceneAsync();

    void Start() override;

    static void Fields(gh::FieldSet<SceneLoaderComponent>& f) {
        f("sceneName", &SceneLoaderComponent::sceneName);
        f("isLoadSceneOnStart", &SceneLoaderComponent::isLoadSceneOnStart);
        f("delay", &SceneLoaderComponent::delay);
    }

  private:
    bool isLoading = false;
};
