#pragma once
#include <memory>

#include "engine/media/AudioClip.h"
#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// One story clip; clips are found by their asset name.
class OrvoAudioAsset {
  public:
    OrvoAudioAsset() = default;
    explicit OrvoAudioAsset(std::shared_ptr<gh::AudioClip> audio) : audio(std::move(audio)) {}

    const std::shared_ptr<gh::AudioClip>& Audio() const { return audio; }

    std::shared_ptr<gh::AudioClip> audio;

    static void Fields(gh::FieldSet<OrvoAudioAsset>& f) { f("audio", &OrvoAudioAsset::audio); }
};

}  // namespace Orvo::ADVGame
