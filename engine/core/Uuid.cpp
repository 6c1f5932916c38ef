#include "engine/core/Uuid.h"

#include <pthread.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <random>

namespace gh {

namespace {

// Bumped in the child of a fork, whose copy of the parent's generators must not go on with the
// parent's sequence.
std::atomic<unsigned> forks{0};

// xoshiro256**: fast, with a 256-bit state seeded from the system's entropy source once per thread
// (and again after a fork). Drawing entropy for every identifier cost tens of microseconds each.
class Generator {
  public:
    std::uint64_t Next() {
        if (generation_ != forks.load(std::memory_order_relaxed)) Seed();
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

  private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    void Seed() {
        static const bool watched = pthread_atfork(nullptr, nullptr, [] { forks.fetch_add(1); }) == 0;
        (void)watched;
        generation_ = forks.load(std::memory_order_relaxed);
        std::random_device entropy;
        do {
            for (auto& word : s_) word = (std::uint64_t{entropy()} << 32) | entropy();
        } while (s_[0] == 0 && s_[1] == 0 && s_[2] == 0 && s_[3] == 0);  // the one state it never leaves
    }

    unsigned generation_ = ~0u;
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace

std::string Uuid::NewText() {
    // Identifiers must not repeat across runs, threads or forked processes: each generator starts
    // from fresh entropy.
    static thread_local Generator generator;
    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t word = generator.Next();
        for (size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace gh
