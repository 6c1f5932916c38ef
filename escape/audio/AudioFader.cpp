/*
 * Steps an audio source's volume up or down in coroutines, where OnEnable and OnDisable each take
 * a new currentFade number so that only the latest loop moves the shared volume.
 */
#include "escape/audio/AudioFader.h"

#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"

GH_COMPONENT(AudioFader, "AudioFader");

void AudioFader::ApplyVolume() {
    // The cast comes before the division, so 45 gives 0.45 rather than an integer 0.
    if (source) source->volume = static_cast<float>(volume) / 100.0f;
}

void AudioFader::OnEnable() {
    int fade = ++currentFade;
    if (!gameObject()->activeInHierarchy()) return;
    if (source) source->SetEnabled(true);
    ApplyVolume();
    StartCoroutine(FadeIn(this, fade));
}

void AudioFader::OnDisable() {
    // Counted before the early return, so a fade-in still waiting for its frame stops even when no
    // fade-out follows.
    int fade = ++currentFade;
    // Deactivating the whole object cuts the sound without a fade.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(FadeOut(this, fade));
}

gh::Task<void> AudioFader::FadeIn(gh::Ref<AudioFader> self, int fade) {
    while (self && self->currentFade == fade && self->volume < 100) {
        co_await gh::NextFrame();
        if (!self || self->currentFade != fade) co_return;
        ++self->volume;
        self->ApplyVolume();
    }
    if (self && self->currentFade == fade) {
        self->volume = 100;
        if (self->source) self->source->volume = 1;
    }
}

gh::Task<void> AudioFader::FadeOut(gh::Ref<AudioFader> self, int fade) {
    while (self && self->currentFade == fade && self->volume > 0) {
        co_await gh::NextFrame();
        // The component may have ended or a newer fade begun during the wait; this check keeps a
        // stale loop from taking one more step.
        if (!self || self->currentFade != fade) co_return;
        --self->volume;
        self->ApplyVolume();
    }
    if (self && self->currentFade == fade) {
        self->volume = 0;
        if (self->source) {
            self->source->volume = 0;
            // Switched off only at silence; OnEnable switches it on again before the first step
            // up.
            self->source->SetEnabled(false);
        }
    }
}
