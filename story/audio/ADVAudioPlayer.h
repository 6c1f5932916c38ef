#pragma once
#include <memory>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"

namespace Orvo::ADVGame {

// The macro story's music and sound effects.
class ADVAudioPlayer : public gh::Component {
  public:
    gh::Ref<gh::AudioSource> bgmAudioSource;
    gh::Ref<gh::AudioSource> seAudioSource;

    // Loops `audioClip` from its start (also when it already plays); none stops the music.
    void PlayAudio(std::shared_ptr<gh::AudioClip> audioClip);
    // Once, over earlier effects; none does nothing.
    void PlaySE(const std::shared_ptr<gh::AudioClip>& audioClip);
    std::shared_ptr<gh::AudioClip> CurrentPlayAudio() const;

    static void Fields(gh::FieldSet<ADVAudioPlayer>& f) {
        f("bgmAudioSource", &ADVAudioPlayer::bgmAudioSource);
        f("seAudioSource", &ADVAudioPlayer::seAudioSource);
    }
};

}  // namespace Orvo::ADVGame
