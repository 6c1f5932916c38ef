#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "engine/object/Fields.h"
#include "macro_story/cuts/ICutVO.h"

namespace Orvo::ADVGame {

// The cuts of the running macro: the result of its last parse.
class ADVGameDataStore : public ArchitectureCore::ADVGame::ADataStore {
  public:
    const std::vector<std::shared_ptr<ICutVO>>& CutVOs() const { return cutVOs; }
    // Parses `macro`; a parse error leaves the cuts of the last good parse.
    void Initialize(const std::string& macro);
    void SetDataStore(const std::shared_ptr<IADVSpriteDataStore>& spriteStore,
                      const std::shared_ptr<IADVAudioDataStore>& audioStore);

    static void Fields(gh::FieldSet<ADVGameDataStore>&) {}

  private:
    std::vector<std::shared_ptr<ICutVO>> cutVOs;
};

}  // namespace Orvo::ADVGame
