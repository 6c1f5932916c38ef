#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace gh::gen {

// A mono sound being synthesized, samples -1..1, saved as Ogg Vorbis (or 16-bit PCM WAV).
class Sound {
  public:
    static constexpr int kRate = 22050;
    // Vorbis at its highest quality: heard as synthesized, and still a sixth of the WAV.
    static constexpr float kQuality = 1.0f;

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

    // A .wav file is 16-bit PCM (for tools that want it: the asset packages' MP3 encoder); any
    // other is Ogg Vorbis, several times smaller.
    bool Save(const std::filesystem::path& file) const;

  private:
    std::vector<double> samples_;
};

// The instruments of the music, each an additive voice with its own envelope.
enum class Voice {
    Harp,      // plucked: bright at first, dying away
    MusicBox,  // small bell-like plucks, for the title
    Piano,     // a soft struck string
    Pad,       // slow strings: swells in, held, fades
    Flute,     // a breathy held melody with a late vibrato
    Bass,      // round and low, a short pluck
    Bell,      // large and inharmonic, for the morning
};

// A piece of music made as a loop: every note that runs past the end is written on from the
// start, and the reverb is taken from the second of two passes, so the last sample runs on into
// the first and the piece repeats without a seam. Times are in beats at `bpm`.
class Loop {
  public:
    static constexpr int kRate = 32000;

    Loop(double bpm, int beats);
    double beatSeconds() const { return 60.0 / bpm_; }
    size_t size() const { return samples_.size(); }

    void Note(double beat, double beats, int midi, double level, Voice voice);
    // A line of notes: "C5:1 D5:.5 r:.5 E5:2 ..." (a name and octave, # or b, then beats; r rests),
    // starting at `beat`; returns the beat after its last note.
    double Line(double beat, const std::string& notes, double level, Voice voice);

    // Reverb around the loop (room size 0..1, wet share), then a gentle limit to `peak`.
    void Finish(double room, double wet, double peak = 0.8);
    // Ogg Vorbis at `quality` (-0.1 .. 1); the file's samples are exactly the loop's.
    bool SaveOgg(const std::filesystem::path& file, float quality) const;

    // The largest jump from one sample to the next inside the loop, and the jump from the last
    // sample back to the first, both in sample units: the second is no larger than the first in a
    // seamless loop.
    double LargestStep() const;
    double SeamStep() const;

  private:
    double bpm_;
    std::vector<float> samples_;
};

// The game's music, written as Ogg files under `content`/sounds/bgm: the title and home theme,
// two quest pieces, the story scenes' piece and the ending.
bool GenerateMusic(const std::filesystem::path& content);

}  // namespace gh::gen
