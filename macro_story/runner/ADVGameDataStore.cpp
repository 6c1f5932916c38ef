/*
 * Turns macro text into the list of cuts being played and passes the sprite and audio stores to
 * each cut.
 */
#include "macro_story/runner/ADVGameDataStore.h"

#include "engine/scene/DataAsset.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"

GH_DATA_ASSET(Orvo::ADVGame::ADVGameDataStore, "ADVGameDataStore");

namespace Orvo::ADVGame {

void ADVGameDataStore::Initialize(const std::string& macro) {
    // The assignment happens after Deserialize returns, which is how a throwing parse keeps the
    // old cuts.
    cutVOs = ParseUtil::OrvoADVMacroParseUtil(macro).Deserialize();
}

void ADVGameDataStore::SetDataStore(const std::shared_ptr<IADVSpriteDataStore>& spriteStore,
                                    const std::shared_ptr<IADVAudioDataStore>& audioStore) {
    for (auto& cut : cutVOs) cut->SetDataStore(spriteStore, audioStore);
}

}  // namespace Orvo::ADVGame
