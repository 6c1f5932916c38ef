/*
 * Sends music to one source and effects to another, and uses the fader's enabled state to bring
 * the music in or out.
 */
#include "escape/audio/EscapeGameAudioPlayer.h"

#include "engine/media/AudioSource.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::EscapeFramework::EscapeGameAudioPlayer, "EscapeGameAudioPlayer");

namespace Orvo::EscapeFramework {

void EscapeGameAudioPlayer::PlayAudio(const std::shared_ptr<gh::AudioClip>& clip) {
    // Reverses an earlier StopBGM, even when the same clip simply plays on.
    if (bgmAudioFader) bgmAudioFader->SetEnabled(true);
    if (!bgmAudioSource) return;
    if (!clip) {
        bgmAudioSource->Stop();
        return;
    }
    // Compared by name, so another clip object with the same name does not restart the music.
    if (bgmAudioSource->clip && bgmAudioSource->clip->name == clip->name && bgmAudioSource->isPlaying())
        return;
    bgmAudioSource->clip = clip;
    bgmAudioSource->Play();
}

void EscapeGameAudioPlayer::StopBGM() {
    if (bgmAudioFader) bgmAudioFader->SetEnabled(false);
}

void EscapeGameAudioPlayer::PlaySE(const std::shared_ptr<gh::AudioClip>& clip) {
    if (clip && seAudioSource) seAudioSource->PlayOneShot(clip);
}

}  // namespace Orvo::EscapeFramework
