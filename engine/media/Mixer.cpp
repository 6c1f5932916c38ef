/*
 * Keeps the record of started voices and moves their clocks on, leaving the sound itself to the
 * virtual hooks. Start adds a voice and attaches a frame hook that calls Advance; a voice ends
 * through End, by Stop, StopAll or running out. The mixer in use, the hook and the group volumes
 * live in one static state, so replacing the mixer keeps the other two.
 */
#include "engine/media/Mixer.h"

#include <algorithm>
#include <map>

#include "engine/backend/headless/SilentMixer.h"
#include "engine/core/StaticResets.h"
#include "engine/media/AudioClip.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace gh {

namespace {
constexpr size_t kHistoryLimit = 1000;

struct MixerState {
    std::unique_ptr<Mixer> mixer;
    FrameHookId hook = 0;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, float, std::less<>> groupVolumes;
};
MixerState& State() {
    static MixerState s;
    return s;
}
// The hook asks for the mixer at each frame instead of capturing one, so it stays valid after Use
// replaces the mixer.
void EnsureHook() {
    auto& s = State();
    if (!s.hook)
        s.hook = AttachToFrame(FrameSlot::Mixer, [] { Mixer::Get().Advance(Time::unscaledDeltaTime()); });
}
GH_STATIC_RESET([] {
    if (State().hook) RemoveFrameHook(State().hook);
    State().hook = 0;
    State().groupVolumes.clear();
    Mixer::UseSilent();
});
}  // namespace

Mixer::~Mixer() = default;

Mixer& Mixer::Get() {
    auto& s = State();
    if (!s.mixer) s.mixer = std::make_unique<SilentMixer>();
    return *s.mixer;
}

void Mixer::Use(std::unique_ptr<Mixer> mixer) {
    auto& s = State();
    // Stopped while the old mixer still exists, so its own OnStop runs for each playing voice.
    if (s.mixer) s.mixer->StopAll();
    s.mixer = std::move(mixer);
}

void Mixer::UseSilent() { Use(std::make_unique<SilentMixer>()); }

Voice* Mixer::FindMutable(int voice) {
    for (auto& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

const Voice* Mixer::Find(int voice) const { return const_cast<Mixer*>(this)->FindMutable(voice); }

int Mixer::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool oneShot,
                 uint64_t source, std::string_view group) {
    if (!clip) return 0;
    EnsureHook();
    Voice v;
    v.id = nextId_++;
    v.clip = clip->name;
    v.clipPath = clip->path;
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    v.group = group;
    // Set before OnStart, which mixes at this value.
    v.heard = v.volume * GroupVolume(group);
    v.loop = loop;
    v.oneShot = oneShot;
    v.source = source;
    v.startedAt = Time::unscaledTime();
    v.length = clip->length();
    // A refused voice is still recorded, as not playing, and the caller gets 0. OnStop is not
    // called for it.
    v.playing = OnStart(v, clip);
    // Trimming below stops at the first voice still playing, so a long loop at the front can hold
    // the record above the limit.
    voices_.push_back(v);
    while (voices_.size() > kHistoryLimit && !voices_.front().playing) voices_.pop_front();
    return v.playing ? v.id : 0;
}

// The check gives each voice at most one OnStop, however often it is stopped.
void Mixer::End(Voice& v) {
    if (!v.playing) return;
    v.playing = false;
    OnStop(v);
}

void Mixer::Stop(int voice) {
    if (Voice* v = FindMutable(voice)) End(*v);
}

void Mixer::SetVolume(int voice, float volume) {
    Voice* v = FindMutable(voice);
    if (!v || !v->playing) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    // AudioSource sets the volume each frame, so an unchanged value returns early.
    if (v->volume == volume) return;
    v->volume = volume;
    Hear(*v);
}

// Volume 0.5 in a group at 0.4 is heard at 0.2. In a group at 0 a new voice volume changes nothing
// audible, and OnVolume is not called.
void Mixer::Hear(Voice& v) {
    float heard = v.volume * GroupVolume(v.group);
    if (heard == v.heard) return;
    v.heard = heard;
    OnVolume(v);
}

void Mixer::SetGroupVolume(std::string_view group, float volume) {
    auto& volumes = State().groupVolumes;
    volumes.insert_or_assign(std::string(group), std::clamp(volume, 0.0f, 1.0f));
    Mixer& mixer = Get();
    // Finished voices keep the level they were last heard at.
    for (auto& v : mixer.voices_)
        if (v.playing && v.group == group) mixer.Hear(v);
}

float Mixer::GroupVolume(std::string_view group) {
    const auto& volumes = State().groupVolumes;
    auto it = volumes.find(group);
    return it == volumes.end() ? 1.0f : it->second;
}

bool Mixer::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}

void Mixer::Advance(double seconds) {
    OnAdvance();
    for (auto& v : voices_) {
        if (!v.playing) continue;
        v.elapsed += seconds;
        // A 1-second clip reaching 1.01 is set back to 1 and ended. A length of 0 ends a voice
        // that does not loop at its first Advance.
        if (!v.loop && v.elapsed >= v.length) {
            v.elapsed = v.length;
            End(v);
        }
    }
}

std::vector<Voice> Mixer::Playing() const {
    std::vector<Voice> out;
    for (auto& v : voices_)
        if (v.playing) out.push_back(v);
    return out;
}

bool Mixer::IsPlayingClip(std::string_view clipName) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.playing && v.clip == clipName; });
}

void Mixer::StopAll() {
    for (auto& v : voices_) End(v);
}

}  // namespace gh
