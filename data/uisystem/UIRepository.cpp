/*
 * Registers the repository as a data asset and makes its package store on request.
 */
#include "data/uisystem/UIRepository.h"

#include "engine/scene/DataAsset.h"

GH_DATA_ASSET(Orvo::UISystem::UIRepository, "UIRepository");

namespace Orvo::UISystem {

void UIRepository::Initialize(const std::string& mediaPackSavedFolderPath) {
    // A repeated call destroys the previous store.
    orvoMediaPackDataStore = std::make_unique<UISystem::OrvoMediaPackDataStore>(mediaPackSavedFolderPath);
}

}  // namespace Orvo::UISystem
