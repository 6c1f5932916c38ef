/*
 * Synthesises mono effects and music loops sample by sample and writes them as Ogg Vorbis or WAV.
 * A Sound is a buffer of fixed length into which tones, glides, noise and surf are added, so calls
 * mix in any order before Save clamps the sum. A Loop is a circular buffer: Note wraps whatever
 * runs past the end back to the start, and Line places a written melody through Note. Finish must
 * follow the last note and come before SaveOgg, because it adds the reverb and sets the final
 * peak. Both classes share one Vorbis writer.
 */
#include "tools/gen/Sound.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>

namespace gh::gen {

// The length is fixed here; Tone, Glide and Noise drop whatever would fall past it.
Sound::Sound(double seconds) : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0) {}

// Adds a sine to what is already there. start must not be negative, since it becomes an unsigned
// index.
void Sound::Tone(double start, double length, double frequency, double level, double decay) {
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The 8 ms rise avoids a click at the start: 4 ms in, the tone is at half strength.
        double attack = std::min(1.0, t / 0.008);
        double release = std::min(1.0, (length - t) / 0.03);  // no click at the end
        double envelope = attack * std::max(0.0, release) * (decay > 0 ? std::exp(-t * decay) : 1.0);
        samples_[first + i] += level * envelope * std::sin(2 * std::numbers::pi * frequency * t);
    }
}

namespace {

// The fade-in, fade-out and decay that Glide and Noise share. A decay of 7 leaves about half the
// level after 0.1 seconds; 0 holds it steady.
double Envelope(double t, double length, double decay) {
    double attack = std::min(1.0, t / 0.008);
    double release = std::min(1.0, (length - t) / 0.03);  // no click at the end
    return attack * std::max(0.0, release) * (decay > 0 ? std::exp(-t * decay) : 1.0);
}

}  // namespace

void Sound::Glide(double start, double length, double from, double to, double level, double decay) {
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Phase is summed step by step because the pitch changes. Multiplying the current
        // frequency by t instead would overshoot: a glide from 400 to 800 Hz would reach 1200.
        phase += 2 * std::numbers::pi * (from + (to - from) * t / length) / kRate;
        samples_[first + i] += level * Envelope(t, length, decay) * std::sin(phase);
    }
}

void Sound::Noise(double start, double length, double level, double decay, double smoothing) {
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    // The fixed seed makes every call draw the same noise, so the output is repeatable.
    uint32_t seed = 0x1B2440;
    double low = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        double white = static_cast<double>(seed >> 8) / (1u << 24) * 2 - 1;
        // A one-pole low-pass: smoothing 1 leaves the noise white, and smaller values make it
        // duller.
        low += smoothing * (white - low);
        double t = static_cast<double>(i) / kRate;
        // Filtering also weakens the noise, so the division restores loudness: smoothing 0.25 is
        // doubled. The floor of 0.01 limits the boost to ten times and prevents a division by
        // zero.
        samples_[first + i] +=
            level * Envelope(t, length, decay) * low / std::sqrt(std::max(smoothing, 0.01));
    }
}

// Fills the whole buffer with no fade at either end, so both frequency and tremoloHz must complete
// whole cycles in it for a clean loop. The swell moves between half and full level.
void Sound::LoopTone(double frequency, double level, double tremoloHz) {
    for (size_t i = 0; i < samples_.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double swell = 0.75 + 0.25 * std::sin(2 * std::numbers::pi * tremoloHz * t);
        samples_[i] += level * swell * std::sin(2 * std::numbers::pi * frequency * t);
    }
}

void Sound::Surf(double level, double periodSeconds) {
    uint32_t seed = 0x2E6F7E;
    double low = 0, lower = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        double white = static_cast<double>(seed >> 8) / (1u << 24) * 2 - 1;
        low += 0.08 * (white - low);  // two gentle low-pass steps: a hiss becomes a wash
        lower += 0.2 * (low - lower);
        double t = static_cast<double>(i) / kRate;
        // The squared sine peaks once per period: with 8 seconds it is quietest at 0 and 8, at a
        // quarter of the level, and fullest at 4. A buffer of whole periods therefore starts and
        // ends at the quietest point.
        double wave = std::sin(std::numbers::pi * t / periodSeconds);
        samples_[i] += level * (0.25 + 0.75 * wave * wave) * lower * 4;
    }
}

namespace {

// Ogg Vorbis of mono `samples` at `rate`; `serial` is fixed so that the same sound makes the same file.
bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int rate, float quality,
              int serial) {
    // This overload throws if the directory can't be made, so that failure doesn't come back as
    // false.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        std::fprintf(stderr, "glassharbor-gen: the Vorbis encoder refused %s\n", file.string().c_str());
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "glassharbor-gen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    ogg_packet header, commentHeader, codeHeader;
    // A decoder needs these three packets, in this order, before any audio. They are flushed onto
    // pages of their own so that the audio starts on a fresh page.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    auto write = [&](const ogg_page& pg) {
        out.write(reinterpret_cast<const char*>(pg.header), pg.header_len);
        out.write(reinterpret_cast<const char*>(pg.body), pg.body_len);
    };
    while (ogg_stream_flush(&stream, &page) != 0) write(page);
    // Moves every block the encoder has ready through analysis and bitrate management into the Ogg
    // stream. Only pages that are full are written here; the rest waits for more packets or the
    // last flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) write(page);
            }
        }
    };
    const size_t chunk = 4096;
    for (size_t at = 0; at < samples.size(); at += chunk) {
        const size_t count = std::min(chunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at),
                  samples.begin() + static_cast<std::ptrdiff_t>(at + count), buffer[0]);
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    // Zero samples tells the encoder that the input has ended. The drain after it collects the
    // blocks still held back, and the flush writes the last, partly filled page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) write(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // A failed open or write stays in the stream's state, so it is looked at once here.
    if (!out) std::fprintf(stderr, "glassharbor-gen: cannot write %s\n", file.string().c_str());
    return static_cast<bool>(out);
}

}  // namespace

bool Sound::Save(const std::filesystem::path& file) const {
    // Only the exact extension .wav gives a WAV file; any other name is encoded as Vorbis.
    // Clamping works on a copy, so the mix itself keeps its peaks.
    if (file.extension() != ".wav") {
        std::vector<float> clamped(samples_.size());
        for (size_t i = 0; i < samples_.size(); ++i)
            clamped[i] = static_cast<float>(std::clamp(samples_[i], -1.0, 1.0));
        return WriteOgg(file, clamped, kRate, kQuality, 0x47485345);
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Bytes go out as they lie in memory, which fits WAV's little-endian fields on a little-endian
    // machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data heading, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (double s : samples_) {
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        u16(static_cast<uint16_t>(v));
    }
    if (!out) std::fprintf(stderr, "glassharbor-gen: cannot write %s\n", file.string().c_str());
    return static_cast<bool>(out);
}

namespace {

// One partial of a voice: its frequency as a multiple of the note's, its level, and how fast it
// dies away (per second; 0 holds).
struct Partial {
    // For example {2, 0.45, 3.5} on a 440 Hz note sounds at 880 Hz, starts at 0.45 and is down to
    // about 3% of that after a second.
    double ratio, level, decay;
};

struct VoiceShape {
    std::vector<Partial> partials;
    // attack must be above 0 because Note divides by it; release shapes only voices whose ring is
    // 0.
    double attack, release;  // seconds
    double ring;             // seconds a plucked note sounds past its written length; 0 for held voices
    double detune = 0;       // a second copy this far sharp (a share of the frequency), for width
    double vibrato = 0;      // depth, as a share of the frequency, coming in after a quarter second
};

// The tables are built once and live until the program ends, so the returned reference stays
// valid.
const VoiceShape& Shape(Voice voice) {
    static const VoiceShape harp{
        {{1, 1, 2.2}, {2, 0.45, 3.5}, {3, 0.22, 5}, {4, 0.1, 7}, {5, 0.05, 9}}, 0.004, 0.2, 2.2};
    static const VoiceShape box{{{1, 1, 1.6}, {2, 0.2, 3}, {3, 0.08, 4}, {5.4, 0.12, 6}}, 0.002, 0.3, 2.8};
    static const VoiceShape piano{
        {{1, 1, 0.9}, {2, 0.5, 1.6}, {3, 0.25, 2.4}, {4, 0.12, 3.2}, {5, 0.06, 4}, {6, 0.03, 5}},
        0.006,
        0.35,
        1.6};
    static const VoiceShape pad{
        {{1, 1, 0}, {2, 0.42, 0}, {3, 0.2, 0}, {4, 0.1, 0}, {5, 0.05, 0}}, 0.7, 0.9, 0, 0.003};
    static const VoiceShape flute{{{1, 1, 0}, {2, 0.18, 0}, {3, 0.07, 0}}, 0.07, 0.18, 0, 0, 0.006};
    static const VoiceShape bass{{{1, 1, 1.2}, {2, 0.4, 2}, {3, 0.12, 3}}, 0.008, 0.12, 0.4};
    static const VoiceShape bell{
        {{1, 1, 0.5}, {2, 0.55, 0.8}, {2.4, 0.35, 1.1}, {3, 0.22, 1.5}, {4.5, 0.16, 2.2}, {5.33, 0.08, 3}},
        0.003,
        0.5,
        5};
    switch (voice) {
        case Voice::Harp:
            return harp;
        case Voice::MusicBox:
            return box;
        case Voice::Piano:
            return piano;
        case Voice::Pad:
            return pad;
        case Voice::Flute:
            return flute;
        case Voice::Bass:
            return bass;
        case Voice::Bell:
            return bell;
    }
    return pad;
}

// Note 69 is 440 Hz and every 12 notes double it, so 57 gives 220.
double MidiFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// "C5", "F#4", "Bb3" as a MIDI note; -1 for anything else.
int ParseNote(const std::string& name) {
    // Semitones above C, because octave numbers change at C and not at A. "Bb3" is 11 - 1 + 12 * 4
    // = 58. The lowest name accepted, "Cb0", gives 11, so -1 can't be mistaken for a note.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int pitch = steps[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#')
        ++pitch, ++at;
    else if (name[at] == 'b')
        --pitch, ++at;
    if (at >= name.size() || name[at] < '0' || name[at] > '9') return -1;
    return pitch + 12 * (name[at] - '0' + 1);
}

}  // namespace

// Holds exactly one turn of the loop: 16 beats at 120 bpm make 8 seconds. bpm must be positive.
Loop::Loop(double bpm, int beats)
    : bpm_(bpm), samples_(static_cast<size_t>(std::lround(beats * 60.0 / bpm * kRate)), 0.f) {}

void Loop::Note(double beat, double beats, int midi, double level, Voice voice) {
    const VoiceShape& v = Shape(voice);
    const double held = beats * beatSeconds();
    // A plucked note lasts for its ring or its written length, whichever is longer: a harp note of
    // half a second sounds for 2.2. A held voice gets its release on top, so one second of pad
    // lasts 1.9.
    const double length = v.ring > 0 ? std::max(held, v.ring) : held + v.release;
    const size_t first = static_cast<size_t>(std::lround(beat * beatSeconds() * kRate));
    const size_t count = static_cast<size_t>(length * kRate), n = samples_.size();
    const double f = MidiFrequency(midi);
    std::vector<double> out(count, 0.0);
    // A detuned voice is two copies either side of the pitch, which gives a slow, wide beating.
    const std::vector<double> copies =
        v.detune > 0 ? std::vector<double>{-v.detune, v.detune} : std::vector<double>{0};
    // The pad's detune of 0.003 turns 440 Hz into 438.68 and 441.32, which beat 2.64 times a
    // second. Each copy gets half the level, so the pair is no louder in sum than one voice.
    for (double copy : copies) {
        const double share = 1.0 / static_cast<double>(copies.size());
        for (const Partial& part : v.partials) {
            const double fp = f * (1 + copy) * part.ratio;
            // Partials above half the sample rate would fold back as false lower tones; 0.45
            // leaves a margin.
            if (fp > kRate * 0.45) continue;
            double phase = 0;
            for (size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / kRate;
                double wobble = 1;
                // Vibrato starts at 0.25 seconds and reaches full depth at 0.55. The flute's 0.006
                // then swings 440 Hz by 2.64 Hz each way.
                if (v.vibrato > 0 && t > 0.25)
                    wobble += v.vibrato * std::min(1.0, (t - 0.25) / 0.3) *
                              std::sin(2 * std::numbers::pi * 5.2 * t);
                phase += 2 * std::numbers::pi * fp * wobble / kRate;
                out[i] += share * part.level * std::exp(-part.decay * t) * std::sin(phase);
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double envelope = std::min(1.0, t / v.attack);
        // Held voices fade only after their written end: a pad held for 1 second is at half
        // strength at 1.45.
        if (v.ring == 0 && t > held) envelope *= std::max(0.0, 1 - (t - held) / v.release);
        envelope *= std::min(1.0, (length - t) / 0.02);  // no click at the very end
        // The modulo carries a tail past the end round to the start, where it is heard on the next
        // turn. A note longer than the loop overlaps itself. beat must not be negative, and the
        // loop must not be empty.
        samples_[(first + i) % n] += static_cast<float>(level * envelope * out[i]);
    }
}

// Reads words of name:beats, with r for a rest, and returns the beat after the last one so that
// another call can carry on from there. "C5:1 r:0.5 E5:2" from beat 0 returns 3.5.
double Loop::Line(double beat, const std::string& notes, double level, Voice voice) {
    std::istringstream words(notes);
    std::string word;
    while (words >> word) {
        const size_t colon = word.find(':');
        // A word without a colon is skipped and takes no time. An unknown note name is reported
        // but still takes its beats, so later notes keep their place.
        if (colon == std::string::npos) continue;
        const double beats = std::stod(word.substr(colon + 1));
        const std::string name = word.substr(0, colon);
        if (name != "r") {
            const int midi = ParseNote(name);
            if (midi < 0)
                std::fprintf(stderr, "glassharbor-gen: no such note %s\n", name.c_str());
            else
                Note(beat, beats, midi, level, voice);
        }
        beat += beats;
    }
    return beat;
}

void Loop::Finish(double room, double wet, double peak) {
    // A small Schroeder reverb: four damped combs in parallel, two all-passes after them, run over
    // two passes of the loop so that the tail of its end is heard at its start.
    const size_t n = samples_.size();
    // The delays are written as samples at 44100 Hz; scaling keeps their length in seconds at
    // other rates.
    const double scale = kRate / 44100.0;
    std::vector<double> combOut(2 * n, 0.0);
    for (int delay : {1557, 1617, 1491, 1422}) {
        const size_t d = static_cast<size_t>(delay * scale * (1 + room));
        std::vector<double> line(d, 0.0);
        double low = 0;
        // Must stay below 1 or the echoes would grow instead of dying: room 0 gives 0.72 and room
        // 1 gives 0.92.
        const double feedback = 0.72 + 0.2 * room;
        for (size_t i = 0, at = 0; i < 2 * n; ++i, at = (at + 1) % d) {
            const double delayed = line[at];
            // This low-pass inside the feedback path makes high tones die sooner than low ones.
            low = delayed * 0.7 + low * 0.3;
            line[at] = samples_[i % n] + low * feedback;
            combOut[i] += delayed / 4;
        }
    }
    for (int delay : {556, 225}) {
        const size_t d = static_cast<size_t>(delay * scale);
        std::vector<double> line(d, 0.0);
        for (size_t i = 0, at = 0; i < 2 * n; ++i, at = (at + 1) % d) {
            const double delayed = line[at], in = combOut[i];
            // Half of each delayed value is fed back, so the combs' echoes are spread into a
            // denser tail.
            line[at] = in + delayed * 0.5;
            combOut[i] = delayed - in * 0.5;
        }
    }
    double top = 0;
    for (size_t i = 0; i < n; ++i) {
        // Takes the second pass, which already holds the tail left ringing by the first.
        samples_[i] = static_cast<float>(samples_[i] + wet * combOut[n + i]);
        top = std::max(top, static_cast<double>(std::abs(samples_[i])));
    }
    // A silent loop has no peak to scale to, and dividing by it would fill the buffer with invalid
    // numbers.
    if (top > 0)
        for (float& s : samples_) s = static_cast<float>(s * peak / top);
}

// The largest jump between neighbours inside the loop, leaving out the join from last sample to
// first. SeamStep measures that join, so a seam no larger than this is no rougher than the music
// itself.
double Loop::LargestStep() const {
    double step = 0;
    for (size_t i = 0; i + 1 < samples_.size(); ++i)
        step = std::max(step, static_cast<double>(std::abs(samples_[i + 1] - samples_[i])));
    return step;
}

double Loop::SeamStep() const { return samples_.empty() ? 0 : std::abs(samples_.front() - samples_.back()); }

// Samples are passed on unclamped, so Finish should have set a peak of at most 1.
bool Loop::SaveOgg(const std::filesystem::path& file, float quality) const {
    return WriteOgg(file, samples_, kRate, quality, 0x47484D55);
}

}  // namespace gh::gen
