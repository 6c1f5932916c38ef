#pragma once
#include "engine/core/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"

// Debug builds only: the debug display, the debug options on the debug panel, and the S key
// that saves a screenshot named by the screen's size and a fresh identifier.
class OrvoDebugManager : public gh::Component {
  public:
    gh::Ref<gh::GameObject> debugDisplay;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The options, by label, as the debug panel offers them.
    static void RegisterDebugOptions();

    static void Fields(gh::FieldSet<OrvoDebugManager>& f) {
        f("debugDisplay", &OrvoDebugManager::debugDisplay);
    }

  private:
    gh::Signal<gh::Scene*, gh::LoadSceneMode>::Connection sceneLoaded;
};
