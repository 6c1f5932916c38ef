#pragma once
#include <string>

#include "escape/controller/ISceneTransitionUseCase.h"

namespace Orvo::EscapeFramework {

class SceneTransitionUseCase : public ISceneTransitionUseCase {
  public:
    // Replaces every loaded scene (but the persistent one) with the named scene.
    void GotoScene(const std::string& sceneName) override;
};

}  // namespace Orvo::EscapeFramework
