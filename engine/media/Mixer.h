#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

class AudioClip;

// One sound started by a source: what plays, at what volume, and for how long it has played.
struct Voice {
    int id = 0;
    std::string clip;      // the clip's name
    std::string clipPath;  // its content path
    float volume = 1;      // 0..1, as last set
    std::string group;     // the mixer group it plays in ("" is the default group)
    float heard = 1;       // volume times its group's volume: what is actually mixed
    bool loop = false;
    bool oneShot = false;
    uint64_t source = 0;   // instance id of the AudioSource
    double startedAt = 0;  // unscaled game time
    double length = 0;     // the clip's length in seconds (0: unknown)
    double elapsed = 0;    // seconds played so far
    bool playing = true;
};

// Plays sound clips and keeps the record of what plays. The bookkeeping is the same for every
// mixer: a voice plays from Start until Stop, or until its clip's length has passed unless it
// loops; time advances with unscaled frame time. Subclasses add the actual sound (SdlMixer in a
// window); the silent mixer (headless, and the default) adds nothing, so tests read the same state
// a player would hear.
class Mixer {
  public:
    virtual ~Mixer();

    // The mixer in use (the silent one until another is installed).
    static Mixer& Get();
    // Installs a mixer; voices of the previous one stop.
    static void Use(std::unique_ptr<Mixer> mixer);
    static void UseSilent();

    virtual const char* name() const = 0;

    int Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, bool oneShot, uint64_t source,
              std::string_view group = {});
    void Stop(int voice);
    void SetVolume(int voice, float volume);
    bool IsPlaying(int voice) const;
    const Voice* Find(int voice) const;

    // Mixer groups scale every voice played in them, as a settings screen's music and effects
    // sliders do; a group never set plays at full volume. The volumes outlast a change of mixer.
    static void SetGroupVolume(std::string_view group, float volume);
    static float GroupVolume(std::string_view group);

    // Advances playing voices by `seconds` and ends those whose clip has finished.
    void Advance(double seconds);

    // Voices playing now, oldest first.
    std::vector<Voice> Playing() const;
    bool IsPlayingClip(std::string_view clipName) const;
    // Every voice started (most recent last; the oldest finished ones are dropped past 1000).
    const std::deque<Voice>& History() const { return voices_; }

  protected:
    // OnStart and OnVolume mix a voice at its `heard` volume.
    // Returns false when the sound cannot be played (the voice then ends at once).
    virtual bool OnStart(Voice&, const std::shared_ptr<AudioClip>&) { return true; }
    virtual void OnStop(const Voice&) {}
    virtual void OnVolume(const Voice&) {}
    // Each frame, before the voices advance.
    virtual void OnAdvance() {}
    void StopAll();

  private:
    Voice* FindMutable(int voice);
    void Hear(Voice& v);
    void End(Voice& v);

    std::deque<Voice> voices_;
    int nextId_ = 1;
};

}  // namespace gh
