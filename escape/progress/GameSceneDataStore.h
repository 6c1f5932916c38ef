#pragma once
#include <vector>

#include "core/EscapeFrameworkCore.h"
#include "escape/progress/IGameSceneDataStore.h"

namespace Orvo::EscapeFramework {

// The stage scenes that the scene-transition bar can lead to.
class GameSceneDataStore : public ADataStore, public IGameSceneDataStore {
  public:
    const std::vector<EscapeSceneObject>& EscapeSceneObjects() const override { return escapeSceneObjects; }

    std::vector<EscapeSceneObject> escapeSceneObjects;

    static void Fields(gh::FieldSet<GameSceneDataStore>& f) {
        f("escapeSceneObjects", &GameSceneDataStore::escapeSceneObjects);
    }
};

}  // namespace Orvo::EscapeFramework
