#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "engine/object/Fields.h"
#include "macro_story/runner/ADVGameDataStore.h"
#include "story/audio/ADVAudioDataStore.h"
#include "story/stage/ADVSpriteDataStore.h"

namespace Orvo::ADVGame {

// The macro runner's stores: the parsed cuts and the pictures and clips they name.
class ADVGameRepository : public ArchitectureCore::ADVGame::ARepository {
  public:
    std::shared_ptr<ADVGameDataStore> aDVGameDataStore;
    std::shared_ptr<ADVSpriteDataStore> aDVSpriteDataStore;
    std::shared_ptr<ADVAudioDataStore> aDVAudioDataStore;

    const std::vector<std::shared_ptr<ICutVO>>& CutVOs() const;
    // Parses the macro into fresh cuts and hands them the picture and clip stores.
    void Initialize(const std::string& macro);
    void ReLoad(const std::string& macro);

    static void Fields(gh::FieldSet<ADVGameRepository>& f) {
        f("aDVGameDataStore", &ADVGameRepository::aDVGameDataStore);
        f("aDVSpriteDataStore", &ADVGameRepository::aDVSpriteDataStore);
        f("aDVAudioDataStore", &ADVGameRepository::aDVAudioDataStore);
    }
};

}  // namespace Orvo::ADVGame
