#pragma once
#include <filesystem>
#include <vector>

namespace gh::gen {

// A mono sound being synthesized, samples -1..1, saved as 16-bit PCM WAV.
class Sound {
  public:
    static constexpr int kRate = 22050;

    explicit Sound(double seconds);
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }

    // Adds a sine tone from `start` for `length` seconds, with a quick attack and an exponential
    // decay (decay 0: held at full level, for pads).
    void Tone(double start, double length, double frequency, double level, double decay);
    // Adds a held tone over the whole sound with a slow swell. The loop joins without a click when
    // `frequency * seconds()` and `tremoloHz * seconds()` are whole numbers.
    void LoopTone(double frequency, double level, double tremoloHz);

    // Adds a sine tone sliding from `from` to `to` Hz over its length, enveloped as Tone.
    void Glide(double start, double length, double from, double to, double level, double decay);
    // Adds a burst of noise, enveloped as Tone; `smoothing` (0 to 1) low-passes it, 1 leaving it
    // white, small values a dull rumble.
    void Noise(double start, double length, double level, double decay, double smoothing);

    // Adds the wash of waves on a shore: soft noise whose level rises and falls every
    // `periodSeconds` (a whole number of periods in the sound keeps the loop seamless).
    void Surf(double level, double periodSeconds);

    bool SaveWav(const std::filesystem::path& file) const;

  private:
    std::vector<double> samples_;
};

}  // namespace gh::gen
