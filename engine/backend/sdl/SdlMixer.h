#pragma once
#include <vector>

#include "engine/media/Mixer.h"

namespace gh {

// Plays voices on SDL_mixer channels (OGG, WAV and MP3 decoded whole on first use and kept with
// the clip). The bookkeeping is the base mixer's, so what a run records is what it played.
class SdlMixer final : public Mixer {
  public:
    ~SdlMixer() override;
    // Opens the audio device and installs an SdlMixer; false (logged, the silent mixer stays)
    // when there is no audio device.
    static bool Open();

    const char* name() const override { return "sdl"; }

  protected:
    bool OnStart(Voice& voice, AudioClip& clip) override;
    void OnStop(const Voice& voice) override;
    void OnVolume(const Voice& voice) override;

  private:
    SdlMixer() = default;
    std::vector<int> channelVoice_;  // voice id on each channel
};

}  // namespace gh
