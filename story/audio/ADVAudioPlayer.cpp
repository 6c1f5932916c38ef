/*
 * Plays looping music on one source and one-shot effects on another, so the two do not replace
 * each other. A call whose source is not set does nothing.
 */
#include "story/audio/ADVAudioPlayer.h"

#include "engine/media/AudioSource.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::ADVGame::ADVAudioPlayer, "ADVAudioPlayer");

namespace Orvo::ADVGame {

void ADVAudioPlayer::PlayAudio(std::shared_ptr<gh::AudioClip> audioClip) {
    if (!bgmAudioSource) return;
    if (!audioClip) {
        bgmAudioSource->Stop();
        return;
    }
    bgmAudioSource->clip = std::move(audioClip);
    bgmAudioSource->loop = true;
    bgmAudioSource->Play();
}

void ADVAudioPlayer::PlaySE(const std::shared_ptr<gh::AudioClip>& audioClip) {
    if (audioClip && seAudioSource) seAudioSource->PlayOneShot(audioClip);
}

// PlayAudio does not clear the clip when it stops the music, so a clip returned here is no proof
// that it is playing.
std::shared_ptr<gh::AudioClip> ADVAudioPlayer::CurrentPlayAudio() const {
    return bgmAudioSource ? bgmAudioSource->clip : nullptr;
}

}  // namespace Orvo::ADVGame
