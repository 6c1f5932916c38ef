#pragma once
#include <memory>

#include "engine/media/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "escape/audio/AudioFader.h"
#include "escape/audio/AudioPlayer.h"

namespace Orvo::EscapeFramework {

// The escape game's music and sound effects. The music fades in and out through its fader.
class EscapeGameAudioPlayer : public gh::Component, public AudioPlayer {
  public:
    // Keeps a clip of the same name playing; no clip stops the music.
    void PlayAudio(const std::shared_ptr<gh::AudioClip>& clip) override;
    // Fades the music out; the source itself keeps its clip.
    void StopBGM();
    // Once, over whatever still plays on the effects source.
    void PlaySE(const std::shared_ptr<gh::AudioClip>& clip) override;

    gh::Ref<gh::AudioSource> bgmAudioSource;
    gh::Ref<gh::AudioSource> seAudioSource;
    gh::Ref<AudioFader> bgmAudioFader;

    static void Fields(gh::FieldSet<EscapeGameAudioPlayer>& f) {
        f("bgmAudioSource", &EscapeGameAudioPlayer::bgmAudioSource);
        f("seAudioSource", &EscapeGameAudioPlayer::seAudioSource);
        f("bgmAudioFader", &EscapeGameAudioPlayer::bgmAudioFader);
    }
};

}  // namespace Orvo::EscapeFramework
