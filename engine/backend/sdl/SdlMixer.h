#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "engine/media/Mixer.h"

struct SDL_Thread;

namespace gh {

// Plays voices on SDL_mixer channels (OGG, WAV and MP3 decoded whole on first use and kept with
// the clip). The bookkeeping is the base mixer's, so what a run records is what it played.
class SdlMixer final : public Mixer {
  public:
    ~SdlMixer() override;
    // Installs an SdlMixer at once and, once the first frame is shown, opens the audio device on
    // a thread of its own: frames never wait for the device (nor, without one, for SDL giving up
    // on it). Voices started meanwhile are heard from when it opens; without a device (logged)
    // nothing is, and the record goes on as with the silent mixer.
    static void Open();
    // At quitting: every sound stops at once, and the device is left to the process's end (closing
    // it first plays out two more buffers, about 70 ms).
    static void SilenceForQuit();

    const char* name() const override { return "sdl"; }
    // The device is open (false while it opens, and for good when it cannot be).
    bool deviceOpen() const { return device_.load(std::memory_order_acquire) == Device::Open; }
    // The voice is on one of the device's channels.
    bool IsHeard(int voice) const;

  protected:
    bool OnStart(Voice& voice, const std::shared_ptr<AudioClip>& clip) override;
    void OnStop(const Voice& voice) override;
    void OnVolume(const Voice& voice) override;
    void OnAdvance() override;

  private:
    enum class Device { Opening, Open, Failed };
    struct Waiting {
        int voice;
        std::shared_ptr<AudioClip> clip;
    };

    SdlMixer() = default;
    void StartOpening();
    void OpenDevice();
    // Once the device has opened: the voices started while it was opening begin.
    void StartWaiting();
    void Play(const Voice& voice, AudioClip& clip);

    std::atomic<Device> device_{Device::Opening};
    // An SDL thread, so that what SDL keeps for the thread is let go when it ends.
    SDL_Thread* opener_ = nullptr;
    int startHook_ = 0;  // the frame hook that starts the opening
    bool closeDevice_ = true;
    std::vector<Waiting> waiting_;
    std::vector<int> channelVoice_;  // voice id on each channel
};

}  // namespace gh
