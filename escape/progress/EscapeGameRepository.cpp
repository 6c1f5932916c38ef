/*
 * Creates the progress store and joins the names it records with the full entries of the scene
 * list and the item catalogue. Until the progress store exists, both joins come back empty.
 */
#include "escape/progress/EscapeGameRepository.h"

GH_DATA_ASSET(Orvo::EscapeFramework::EscapeGameRepository, "EscapeGameRepository");

namespace Orvo::EscapeFramework {

void EscapeGameRepository::Initialize() {
    escapeGameUserDataStore = std::make_shared<Orvo::EscapeFramework::EscapeGameUserDataStore>();
}

std::vector<EscapeSceneObject> EscapeGameRepository::TransitionEscapeScenes() const {
    std::vector<EscapeSceneObject> out;
    if (!escapeGameUserDataStore || !gameSceneDataStore) return out;
    for (auto& title : escapeGameUserDataStore->TransitionScenes())
        for (auto& scene : gameSceneDataStore->EscapeSceneObjects())
            if (scene.StageTitle() == title) {
                // The result follows the order of the recorded titles. A title without a scene is
                // left out, and the first of several scenes with one title wins.
                out.push_back(scene);
                break;
            }
    return out;
}

// Gives one entry per held item, null where the catalogue has no such name, so positions match
// those in Items().
std::vector<const IItemDataVO*> EscapeGameRepository::UserPossessionItemSpriteList() const {
    std::vector<const IItemDataVO*> out;
    if (!escapeGameUserDataStore) return out;
    for (auto& held : escapeGameUserDataStore->Items())
        out.push_back(itemDataStore ? itemDataStore->GetItemFromItemName(held.ItemName()) : nullptr);
    return out;
}

std::vector<const IItemDataVO*> EscapeGameRepository::AllItemSpriteList() const {
    return itemDataStore ? itemDataStore->Items() : std::vector<const IItemDataVO*>{};
}

}  // namespace Orvo::EscapeFramework
