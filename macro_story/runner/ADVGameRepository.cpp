/*
 * Forwards parsing and cut access to the data store, and pairs each parse with handing over the
 * sprite and audio stores.
 */
#include "macro_story/runner/ADVGameRepository.h"

#include "engine/core/ContentError.h"
#include "engine/scene/DataAsset.h"

GH_DATA_ASSET(Orvo::ADVGame::ADVGameRepository, "ADVGameRepository");

namespace Orvo::ADVGame {

const std::vector<std::shared_ptr<ICutVO>>& ADVGameRepository::CutVOs() const {
    static const std::vector<std::shared_ptr<ICutVO>> none;
    return aDVGameDataStore ? aDVGameDataStore->CutVOs() : none;
}

void ADVGameRepository::Initialize(const std::string& macro) {
    if (!aDVGameDataStore) throw gh::ContentError("ADVGameRepository: aDVGameDataStore is not set");
    aDVGameDataStore->Initialize(macro);
    // Reaches just the cuts held at this moment, so it has to follow each parse.
    aDVGameDataStore->SetDataStore(aDVSpriteDataStore, aDVAudioDataStore);
}

void ADVGameRepository::ReLoad(const std::string& macro) { Initialize(macro); }

}  // namespace Orvo::ADVGame
