#include "engine/backend/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/LateLibrary.h"
#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/scene/ContentPath.h"
#include "engine/time/FrameLoop.h"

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

void SdlMixer::Open() {
    auto mixer = std::unique_ptr<SdlMixer>(new SdlMixer());
    SdlMixer* opening = mixer.get();
    Mixer::Use(std::move(mixer));
    // Once the first frame is shown: loading SDL_mixer holds the dynamic loader's lock, which the
    // first frame's own first calls into libraries would wait for.
    opening->startHook_ = AttachToFrame(FrameSlot::AfterFirstFrame, [opening] { opening->StartOpening(); });
}

void SdlMixer::StartOpening() {
    RemoveFrameHook(startHook_);
    startHook_ = 0;
#ifdef __EMSCRIPTEN__
    // A page has no threads (and its audio opens at once): the device opens here, after the
    // first frame was shown.
    OpenDevice();
    return;
#endif
    opener_ = SDL_CreateThread(
        [](void* mixer) {
            static_cast<SdlMixer*>(mixer)->OpenDevice();
            return 0;
        },
        "gh-sound-open", this);
    if (!opener_) {
        Log::Error(std::string("no sound: ") + SDL_GetError());
        device_.store(Device::Failed, std::memory_order_release);
    }
}

// On the opener thread: nothing else calls SDL_mixer until device_ says it is open.
void SdlMixer::OpenDevice() {
    MixLibrary& mix = Mix();
    auto fail = [&](const std::string& reason) {
        Log::Error("no sound: " + reason);
        device_.store(Device::Failed, std::memory_order_release);
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
    // Quitting the audio subsystem after a failed open waits for SDL's device watcher to wake (up
    // to 100 ms), which is one reason this runs off the frame loop.
    auto quit = [&](const std::string& reason) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        fail(reason);
    };
    // A machine without a device is told by SDL alone, without loading SDL_mixer and the many
    // libraries of its decoders (a short buffer, so that closing it again is quick).
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 256;
    SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (probe == 0) return quit(SDL_GetError());
    SDL_CloseAudioDevice(probe);
    if (!mix.library.Open()) return quit(mix.library.error());
    if (mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string reason = SDL_GetError();
        mix.library.Close();
        return quit(reason);
    }
    // The decoders load on demand; a missing one only leaves its format silent (logged on use).
    mix.Init(MIX_INIT_OGG | MIX_INIT_MP3);
    mix.AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    device_.store(Device::Open, std::memory_order_release);
}

void SdlMixer::SilenceForQuit() {
    if (auto* mixer = dynamic_cast<SdlMixer*>(&Mixer::Get())) mixer->closeDevice_ = false;
    Mixer::UseSilent();
}

SdlMixer::~SdlMixer() {
    if (startHook_) RemoveFrameHook(startHook_);
    if (opener_) SDL_WaitThread(opener_, nullptr);
    if (!deviceOpen()) return;
    // Halted, the channels mix silence until the device closes or the process ends.
    Mix().HaltChannel(-1);
    if (!closeDevice_) return;
    Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::IsHeard(int voice) const {
    return voice != 0 && deviceOpen() &&
           std::find(channelVoice_.begin(), channelVoice_.end(), voice) != channelVoice_.end();
}

void SdlMixer::StartWaiting() {
    auto waiting = std::move(waiting_);
    waiting_.clear();
    if (!deviceOpen()) return;
    for (auto& w : waiting)
        if (const Voice* voice = Find(w.voice); voice && voice->playing) Play(*voice, *w.clip);
}

void SdlMixer::OnAdvance() {
    if (!waiting_.empty() && device_.load(std::memory_order_acquire) != Device::Opening) StartWaiting();
}

bool SdlMixer::OnStart(Voice& voice, const std::shared_ptr<AudioClip>& clip) {
    switch (device_.load(std::memory_order_acquire)) {
        case Device::Opening:
            waiting_.push_back({voice.id, clip});
            break;
        case Device::Open:
            if (!waiting_.empty()) StartWaiting();
            Play(voice, *clip);
            break;
        case Device::Failed:
            waiting_.clear();
            break;
    }
    // A clip that cannot be heard still counts as playing, so the record matches a silent run.
    return true;
}

void SdlMixer::Play(const Voice& voice, AudioClip& clip) {
    // A file still on its way is silent: the next play after it arrives is heard.
    if (!clip.samples && !clip.encoded && !clip.path.empty() && ContentPath::FindArriving(clip.path)) return;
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
    if (!chunk) return;
    int channel = Mix().PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0) {
        Log::Warning("no free sound channel for " + clip.name);
        return;
    }
    Mix().Volume(channel, MixVolume(voice.heard));
    channelVoice_[channel] = voice.id;
}

void SdlMixer::OnStop(const Voice& voice) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.voice == voice.id; });
    if (!deviceOpen()) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice.id) {
            Mix().HaltChannel(ch);
            channelVoice_[ch] = 0;
        }
}

void SdlMixer::OnVolume(const Voice& voice) {
    if (!deviceOpen()) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[ch] == voice.id) Mix().Volume(ch, MixVolume(voice.heard));
}

}  // namespace gh
