#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "story/audio/IADVAudioDataStore.h"

namespace Orvo::ADVGame {

// The story's music and sound-effect clips. The two folder records are the editor's note of
// where the lists were filled from; the game reads only the lists.
class ADVAudioDataStore : public ArchitectureCore::ADVGame::ADataStore, public IADVAudioDataStore {
  public:
    const std::string& AudioFolder() const { return audioFolder; }
    const std::string& SEFolder() const { return seFolder; }
    const std::vector<OrvoAudioAsset>& OrvoAudios() const override { return orvoAudios; }
    const std::vector<OrvoAudioAsset>& OrvoSEs() const override { return orvoSEs; }

    // The first clip with this asset name, or none.
    std::shared_ptr<gh::AudioClip> FindAudio(std::string_view name) const { return Find(orvoAudios, name); }
    std::shared_ptr<gh::AudioClip> FindSE(std::string_view name) const { return Find(orvoSEs, name); }

    std::string audioFolder;
    std::string seFolder;
    std::vector<OrvoAudioAsset> orvoAudios;
    std::vector<OrvoAudioAsset> orvoSEs;

    static void Fields(gh::FieldSet<ADVAudioDataStore>& f) {
        f("audioFolder", &ADVAudioDataStore::audioFolder);
        f("seFolder", &ADVAudioDataStore::seFolder);
        f("orvoAudios", &ADVAudioDataStore::orvoAudios);
        f("orvoSEs", &ADVAudioDataStore::orvoSEs);
    }

  private:
    static std::shared_ptr<gh::AudioClip> Find(const std::vector<OrvoAudioAsset>& list,
                                               std::string_view name) {
        for (auto& asset : list)
            if (asset.Audio() && asset.Audio()->name == name) return asset.Audio();
        return nullptr;
    }
};

}  // namespace Orvo::ADVGame
