/*
 * Read-only access to the list of stage scenes, returned by reference rather than copied.
 */
#pragma once
#include <vector>

#include "escape/progress/EscapeSceneObject.h"

namespace Orvo::EscapeFramework {

class IGameSceneDataStore {
  public:
    virtual ~IGameSceneDataStore() = default;
    virtual const std::vector<EscapeSceneObject>& EscapeSceneObjects() const = 0;
};

}  // namespace Orvo::EscapeFramework
