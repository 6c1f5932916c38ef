/*
 * Plays voices on SDL_mixer channels, calling the library through pointers that are filled when it
 * is opened. Open brings up the library, SDL's audio subsystem and the device in that order,
 * undoing the earlier steps if a later one fails, and then installs the mixer. From there the
 * hooks share channelVoice_, where 0 marks a channel given to no voice: a start writes the voice's
 * id, and a stop or volume change searches for it.
 */
#include "engine/backend/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/LateLibrary.h"
#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/ContentPath.h"

namespace gh {

namespace {
constexpr int kChannels = 32;
// Rounds to the nearest of SDL_mixer's steps, so 0.5 becomes 64 of 128.
int MixVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

// SDL_mixer, opened with the audio device: a run without sound (headless, no device) does not map
// it and its decoders' libraries.
struct MixLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    LateLibrary library{"libSDL2_mixer-2.0.so.0"};

    // Only records where each pointer lives; they stay null until library.Open() succeeds, so no
    // call may go through them before that.
    MixLibrary() {
        library.Bind(&OpenAudio, "Mix_OpenAudio");
        library.Bind(&CloseAudio, "Mix_CloseAudio");
        library.Bind(&Init, "Mix_Init");
        library.Bind(&AllocateChannels, "Mix_AllocateChannels");
        library.Bind(&LoadWAV_RW, "Mix_LoadWAV_RW");
        library.Bind(&FreeChunk, "Mix_FreeChunk");
        library.Bind(&PlayChannel, "Mix_PlayChannel");
        library.Bind(&HaltChannel, "Mix_HaltChannel");
        library.Bind(&Volume, "Mix_Volume");
    }
};
MixLibrary& Mix() {
    static MixLibrary mix;
    return mix;
}
}  // namespace

bool SdlMixer::Open() {
    MixLibrary& mix = Mix();
    if (!mix.library.Open()) {
        Log::Error("no sound: " + mix.library.error());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("no sound: ") + SDL_GetError());
        mix.library.Close();
        return false;
    }
    if (mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mix.library.Close();
        return false;
    }
    // The decoders load on demand; a missing one only leaves its format silent (logged on use).
    mix.Init(MIX_INIT_OGG | MIX_INIT_MP3);
    mix.AllocateChannels(kChannels);
    // The constructor is private, which rules out std::make_unique.
    auto mixer = std::unique_ptr<SdlMixer>(new SdlMixer());
    mixer->channelVoice_.assign(kChannels, 0);
    Mixer::Use(std::move(mixer));
    return true;
}

SdlMixer::~SdlMixer() {
    // Silences every channel (-1) before the device closes. The library stays open, because the
    // deleter that OnStart gives a clip's samples still calls FreeChunk through it.
    Mix().HaltChannel(-1);
    Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::OnStart(Voice& voice, AudioClip& clip) {
    // Decodes only while the clip has no samples, so later starts reuse them; after a failure they
    // stay null and the next start tries again. Encoded bytes win over a path.
    if (!clip.samples && (!clip.path.empty() || clip.encoded)) {
        Mix_Chunk* chunk = nullptr;
        if (clip.encoded) {
            SDL_RWops* rw = SDL_RWFromConstMem(clip.encoded->data(), static_cast<int>(clip.encoded->size()));
            chunk = rw ? Mix().LoadWAV_RW(rw, 1) : nullptr;
        } else {
            SDL_RWops* rw = SDL_RWFromFile(ContentPath::Resolve(clip.path).string().c_str(), "rb");
            chunk = rw ? Mix().LoadWAV_RW(rw, 1) : nullptr;
        }
        if (chunk)
            clip.samples.reset(chunk, [](void* c) { Mix().FreeChunk(static_cast<Mix_Chunk*>(c)); });
        else
            Log::Error("cannot decode sound " + (clip.path.empty() ? clip.name : clip.path) + ": " +
                       SDL_GetError());
    }
    auto* chunk = static_cast<Mix_Chunk*>(clip.samples.get());
    // A clip that cannot be heard still counts as playing, so the record matches a silent run.
    if (!chunk) return true;
    // The first -1 takes any free channel; the loop count is -1 for endless and 0 for playing
    // once.
    int channel = Mix().PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("no free sound channel for " + clip.name);
        return true;
    }
    // A channel keeps the volume of its previous sound, so each start sets it.
    Mix().Volume(channel, MixVolume(voice.heard));
    channelVoice_[channel] = voice.id;
    return true;
}

void SdlMixer::OnStop(const Voice& voice) {
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice.id) {
            Mix().HaltChannel(ch);
            channelVoice_[ch] = 0;
        }
}

void SdlMixer::OnVolume(const Voice& voice) {
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice.id) Mix().Volume(ch, MixVolume(voice.heard));
}

}  // namespace gh
