#pragma once
#include <string>

#include "core/ArchitectureCoreUI.h"
#include "engine/media/AudioSource.h"

namespace Orvo::UISystem {

// A sound source whose clip comes from the asset packages by name when it starts (a room's
// ambient sound delivered with its pictures); it then plays as its fields say.
class MediaPackAudioSource : public gh::AudioSource, public ArchitectureCore::UI::IView {
  public:
    std::string sourceClipName;

    static void Fields(gh::FieldSet<MediaPackAudioSource>& f) {
        f.Inherit<gh::AudioSource>();
        f("sourceClipName", &MediaPackAudioSource::sourceClipName);
    }

    void Start() override;
};

}  // namespace Orvo::UISystem
