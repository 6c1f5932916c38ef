#include "tools/gen/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>

namespace gh::gen {

Sound::Sound(double seconds) : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0) {}

void Sound::Tone(double start, double length, double frequency, double level, double decay) {
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.008);
        double release = std::min(1.0, (length - t) / 0.03);  // no click at the end
        double envelope = attack * std::max(0.0, release) * (decay > 0 ? std::exp(-t * decay) : 1.0);
        samples_[first + i] += level * envelope * std::sin(2 * std::numbers::pi * frequency * t);
    }
}

namespace {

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
        phase += 2 * std::numbers::pi * (from + (to - from) * t / length) / kRate;
        samples_[first + i] += level * Envelope(t, length, decay) * std::sin(phase);
    }
}

void Sound::Noise(double start, double length, double level, double decay, double smoothing) {
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(length * kRate);
    uint32_t seed = 0x1B2440;
    double low = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        double white = static_cast<double>(seed >> 8) / (1u << 24) * 2 - 1;
        low += smoothing * (white - low);
        double t = static_cast<double>(i) / kRate;
        samples_[first + i] +=
            level * Envelope(t, length, decay) * low / std::sqrt(std::max(smoothing, 0.01));
    }
}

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
        double wave = std::sin(std::numbers::pi * t / periodSeconds);
        samples_[i] += level * (0.25 + 0.75 * wave * wave) * lower * 4;
    }
}

bool Sound::SaveWav(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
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

}  // namespace gh::gen
