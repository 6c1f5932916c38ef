#pragma once
#include <memory>
#include <vector>

#include "escape/items/IItemDataStore.h"
#include "escape/progress/EscapeSceneObject.h"
#include "escape/progress/IEscapeGameDefinsDataStore.h"
#include "escape/progress/IEscapeGameUserDataStore.h"
#include "escape/progress/IGameSceneDataStore.h"
#include "escape/progress/IOrderEventDataStore.h"

namespace Orvo::EscapeFramework {

class IEscapeGameRepository {
  public:
    virtual ~IEscapeGameRepository() = default;
    virtual IItemDataStore* ItemDataStore() const = 0;
    virtual std::shared_ptr<IEscapeGameUserDataStore> EscapeGameUserDataStore() const = 0;
    virtual IEscapeGameDefinsDataStore* EscapeGameDefinsDataStore() const = 0;
    virtual IOrderEventDataStore* OrderEventDataStore() const = 0;
    virtual IGameSceneDataStore* GameSceneDataStore() const = 0;

    // The unlocked destinations that the scene list knows, in the order they were unlocked.
    virtual std::vector<EscapeSceneObject> TransitionEscapeScenes() const = 0;
    // The catalogue entry of each held item, in held order; nullptr where the catalogue lacks it.
    virtual std::vector<const IItemDataVO*> UserPossessionItemSpriteList() const = 0;
    virtual std::vector<const IItemDataVO*> AllItemSpriteList() const = 0;
};

}  // namespace Orvo::EscapeFramework
