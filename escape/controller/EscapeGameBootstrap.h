#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/task/Task.h"

namespace Orvo::EscapeFramework {

// Put on the root object that carries the escape-game controller in a start scene: keeps that
// object across scene loads and, after a short wait, opens the first room, unless another scene
// has been opened meanwhile (the player's --scene).
class EscapeGameBootstrap : public gh::Component {
  public:
    std::string nextScene;
    float waitTime = 0.1f;

    void Awake() override;
    void Start() override;

    static void Fields(gh::FieldSet<EscapeGameBootstrap>& f) {
        f("nextScene", &EscapeGameBootstrap::nextScene);
        f("waitTime", &EscapeGameBootstrap::waitTime);
    }

  private:
    static gh::Task<void> OpenNextScene(std::string sceneName, float waitTime, std::string startScene);

    std::string startScene;
};

}  // namespace Orvo::EscapeFramework
