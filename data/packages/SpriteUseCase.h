/*
 * Passes sprite requests by asset name on to the media pack data store, answering null when it has
 * none; the store is not owned and must outlive this object.
 */
#pragma once
#include "core/ArchitectureCoreUI.h"
#include "data/uisystem/UISystemInterfaces.h"

namespace Orvo::UISystem {

class SpriteUseCase : public ArchitectureCore::UI::AUIUseCase, public ISpriteUseCase {
  public:
    explicit SpriteUseCase(IOrvoMediaPackDataStore* dataStore) : dataStore(dataStore) {}
    std::shared_ptr<gh::Sprite> GetSpriteFromMediaPack(const std::string& assetName) override {
        return dataStore ? dataStore->GetSpriteFromMediaPack(assetName) : nullptr;
    }

  private:
    IOrvoMediaPackDataStore* dataStore;
};

}  // namespace Orvo::UISystem
