/*
 * Connects a component to the mixer by keeping voice ids: one for the clip started by Play and a
 * list for overlapping one-shots. The mixer owns the voices and decides when they end; LateUpdate
 * passes the current volume and mute on to them and forgets finished one-shots. Id 0 means no
 * voice.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/media/Mixer.h"
#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/ui/UiEvent.h"

namespace gh {

GH_COMPONENT(AudioSource, "AudioSource");
GH_DOCS({"AudioSource", "Plays a sound clip through the mixer; disabling or destroying it stops the sound."},
        {"AudioSource.playOnAwake", "Starts the clip each time the source is enabled."},
        {"AudioSource.mixerGroup", "The mixer group whose volume setting it follows (music or effects)."});
GH_METHOD(AudioSource, "Play", &AudioSource::Play);
GH_METHOD(AudioSource, "Stop", &AudioSource::Stop);

// Mute wins over everything else. A volume of 0.5 with a scale of 3 gives 1.5, which is held at 1.
float AudioSource::Effective(float scale) const {
    return mute ? 0.0f : std::clamp(volume * scale, 0.0f, 1.0f);
}

// Replaces the previous clip voice but leaves one-shots playing. Without a clip it only stops the
// old voice.
void AudioSource::Play() {
    Mixer& mixer = Mixer::Get();
    if (voice_) mixer.Stop(voice_);
    voice_ = clip ? mixer.Start(clip, Effective(1), loop, false, GetInstanceID(), mixerGroup) : 0;
}

void AudioSource::Stop() {
    Mixer& mixer = Mixer::Get();
    if (voice_) mixer.Stop(voice_);
    voice_ = 0;
    for (auto& shot : oneShots_) mixer.Stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    int id = Mixer::Get().Start(oneShot, Effective(volumeScale), false, true, GetInstanceID(), mixerGroup);
    // The scale is kept rather than the product, so LateUpdate can apply later changes of volume
    // or mute.
    if (id) oneShots_.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
    Mixer& mixer = Mixer::Get();
    if (voice_ && mixer.IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return mixer.IsPlaying(s.voice); });
}

double AudioSource::time() const {
    const Voice* v = voice_ ? Mixer::Get().Find(voice_) : nullptr;
    if (!v || !v->playing) return 0;
    // A loop's elapsed time keeps growing, so 7.5 seconds into a 3-second loop reads as 1.5. With
    // an unknown length the raw time is returned.
    return v->loop && v->length > 0 ? std::fmod(v->elapsed, v->length) : v->elapsed;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::LateUpdate() {
    Mixer& mixer = Mixer::Get();
    if (voice_) mixer.SetVolume(voice_, Effective(1));
    std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.IsPlaying(s.voice); });
    for (auto& shot : oneShots_) mixer.SetVolume(shot.voice, Effective(shot.scale));
}

}  // namespace gh
