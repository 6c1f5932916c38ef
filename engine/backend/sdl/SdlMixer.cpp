#include "engine/backend/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/ContentPath.h"

namespace gh {

namespace {
constexpr int kChannels = 32;
int MixVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }
}  // namespace

bool SdlMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("no sound: ") + Mix_GetError());
        return false;
    }
    // The decoders load on demand; a missing one only leaves its format silent (logged on use).
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    auto mixer = std::unique_ptr<SdlMixer>(new SdlMixer());
    mixer->channelVoice_.assign(kChannels, 0);
    Mixer::Use(std::move(mixer));
    return true;
}

SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::OnStart(Voice& voice, AudioClip& clip) {
    if (!clip.samples && (!clip.path.empty() || clip.encoded)) {
        Mix_Chunk* chunk = nullptr;
        if (clip.encoded) {
            SDL_RWops* rw = SDL_RWFromConstMem(clip.encoded->data(), static_cast<int>(clip.encoded->size()));
            chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        } else {
            chunk = Mix_LoadWAV(ContentPath::Resolve(clip.path).string().c_str());
        }
        if (chunk)
            clip.samples.reset(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
        else
            Log::Error("cannot decode sound " + (clip.path.empty() ? clip.name : clip.path) + ": " +
                       Mix_GetError());
    }
    auto* chunk = static_cast<Mix_Chunk*>(clip.samples.get());
    // A clip that cannot be heard still counts as playing, so the record matches a silent run.
    if (!chunk) return true;
    int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("no free sound channel for " + clip.name);
        return true;
    }
    Mix_Volume(channel, MixVolume(voice.heard));
    channelVoice_[channel] = voice.id;
    return true;
}

void SdlMixer::OnStop(const Voice& voice) {
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice.id) {
            Mix_HaltChannel(ch);
            channelVoice_[ch] = 0;
        }
}

void SdlMixer::OnVolume(const Voice& voice) {
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice.id) Mix_Volume(ch, MixVolume(voice.heard));
}

}  // namespace gh
