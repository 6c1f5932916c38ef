/*
 * Lets callers ask for a scene by name without knowing how it is loaded.
 */
#pragma once
#include <string>

namespace Orvo::EscapeFramework {

class ISceneTransitionUseCase {
  public:
    virtual ~ISceneTransitionUseCase() = default;
    virtual void GotoScene(const std::string& sceneName) = 0;
};

}  // namespace Orvo::EscapeFramework
