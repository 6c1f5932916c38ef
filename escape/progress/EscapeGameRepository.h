#pragma once
#include <memory>
#include <vector>

#include "core/EscapeFrameworkCore.h"
#include "escape/items/ItemDataStore.h"
#include "escape/progress/EscapeGameDefinsDataStore.h"
#include "escape/progress/EscapeGameUserDataStore.h"
#include "escape/progress/GameSceneDataStore.h"
#include "escape/progress/IEscapeGameRepository.h"
#include "escape/progress/OrderEventDataStore.h"

namespace Orvo::EscapeFramework {

// The escape framework's data: the catalogue, the settings, the puzzle answers and the scene list
// set in the editor, and the progress store made when the controller wakes.
class EscapeGameRepository : public ARepository, public IEscapeGameRepository {
  public:
    // Creates the progress store: loads the saved record, or creates and saves an empty one.
    void Initialize();

    IItemDataStore* ItemDataStore() const override { return itemDataStore.get(); }
    std::shared_ptr<IEscapeGameUserDataStore> EscapeGameUserDataStore() const override {
        return escapeGameUserDataStore;
    }
    IEscapeGameDefinsDataStore* EscapeGameDefinsDataStore() const override {
        return escapeGameDefinsDataStore.get();
    }
    IOrderEventDataStore* OrderEventDataStore() const override { return orderEventDataStore.get(); }
    IGameSceneDataStore* GameSceneDataStore() const override { return gameSceneDataStore.get(); }

    std::vector<EscapeSceneObject> TransitionEscapeScenes() const override;
    std::vector<const IItemDataVO*> UserPossessionItemSpriteList() const override;
    std::vector<const IItemDataVO*> AllItemSpriteList() const override;

    std::shared_ptr<Orvo::EscapeFramework::ItemDataStore> itemDataStore;
    std::shared_ptr<Orvo::EscapeFramework::EscapeGameUserDataStore> escapeGameUserDataStore;
    std::shared_ptr<Orvo::EscapeFramework::EscapeGameDefinsDataStore> escapeGameDefinsDataStore;
    std::shared_ptr<Orvo::EscapeFramework::OrderEventDataStore> orderEventDataStore;
    std::shared_ptr<Orvo::EscapeFramework::GameSceneDataStore> gameSceneDataStore;

    static void Fields(gh::FieldSet<EscapeGameRepository>& f) {
        f("itemDataStore", &EscapeGameRepository::itemDataStore);
        f("escapeGameDefinsDataStore", &EscapeGameRepository::escapeGameDefinsDataStore);
        f("orderEventDataStore", &EscapeGameRepository::orderEventDataStore);
        f("gameSceneDataStore", &EscapeGameRepository::gameSceneDataStore);
    }
};

}  // namespace Orvo::EscapeFramework
