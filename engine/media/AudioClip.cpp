/*
 * Finds sound clips under sounds/ by reference, shares one object per reference through a
 * process-wide cache, and works out how long a sound lasts from its container headers without
 * decoding audio. Load only settles the path; the file is opened by the first length() call, which
 * picks a parser from the leading bytes and keeps the answer in the clip. Clips from Make and
 * FromEncoded have no path, bypass the cache and are written back as null.
 */
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/media/MediaRef.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ContentWatch.h"

namespace gh {

namespace {
// Keyed by the reference as given, not by the path found. The function-local static is built on
// first use, so it does not depend on the order in which files initialise.
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& ClipCache() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}
GH_STATIC_RESET([] { ClipCache().clear(); });

// Starts at the last byte so that it ends up highest: 44 AC 00 00 gives 0xAC44, which is 44100.
// The caller must have checked that the bytes exist, and more than 8 would overflow the result.
uint64_t LittleEndian(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// WAV: data size over byte rate, from the chunk headers.
double WavLength(const std::string& data) {
    auto* p = reinterpret_cast<const unsigned char*>(data.data());
    size_t size = data.size();
    if (size < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) return 0;
    uint64_t byteRate = 0;
    // Each chunk has an 8-byte header, a four-letter name and a length, and the loop condition
    // keeps both readable.
    for (size_t at = 12; at + 8 <= size;) {
        uint64_t chunk = LittleEndian(p + at + 4, 4);
        if (data.compare(at, 4, "fmt ") == 0) {
            // The byte rate sits 8 bytes into the chunk's body, so a body shorter than 16 bytes is
            // refused before it is read.
            if (chunk < 16 || at + 8 + 16 > size) return 0;
            byteRate = LittleEndian(p + at + 8 + 8, 4);
        } else if (data.compare(at, 4, "data") == 0) {
            // Uses the declared size, not the bytes present: 352800 over 176400 bytes a second is
            // 2 seconds. A data chunk met before the format chunk has no rate and gives 0.
            return byteRate ? static_cast<double>(chunk) / byteRate : 0;
        }
        // Chunks are padded to an even length, so a 5-byte body advances by 8 + 5 + 1 = 14.
        // Without the pad byte the next name would be read one byte off.
        at += 8 + chunk + (chunk & 1);
    }
    return 0;
}

// Ogg: the last page's granule position (samples) over the sample rate of the stream's
// identification header (Vorbis), or over 48 kHz less the pre-skip (Opus).
double OggLength(const std::string& bytes) {
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t size = bytes.size();
    if (size < 28 || bytes.compare(0, 4, "OggS") != 0) return 0;
    // Byte 26 counts the entries of the segment table that follows the 27-byte page header. With
    // one entry the first packet starts at 28.
    size_t segments = data[26];
    size_t packet = 27 + segments;
    if (size < packet + 19) return 0;
    const unsigned char* p = data + packet;
    double rate = 0, skip = 0;
    if (p[0] == 1 && std::string(p + 1, p + 7) == "vorbis") {
        rate = static_cast<double>(LittleEndian(p + 12, 4));
    } else if (std::string(p, p + 8) == "OpusHead") {
        rate = 48000;
        skip = static_cast<double>(LittleEndian(p + 10, 2));
    }
    if (rate <= 0) return 0;
    // Searches backwards, so the first match is the last page. The first index tried is size - 15,
    // which leaves room for the 14 bytes up to the end of the granule position.
    for (size_t i = size - 14; i-- > 0;) {
        if (data[i] == 'O' && data[i + 1] == 'g' && data[i + 2] == 'g' && data[i + 3] == 'S') {
            double granule = static_cast<double>(LittleEndian(data + i + 6, 8));
            // For Opus, a granule of 480312 with a pre-skip of 312 gives 480000 / 48000 = 10
            // seconds.
            return granule > skip ? (granule - skip) / rate : 0;
        }
    }
    return 0;
}

// MPEG audio: the frames counted from their headers (an ID3v2 tag skipped), each 1152 samples
// for MPEG-1 layer III and 576 for MPEG-2/2.5.
double Mp3Length(const std::string& bytes) {
    auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t size = bytes.size(), at = 0;
    // The tag size is stored 7 bits to a byte: 00 00 02 01 means 2 * 128 + 1 = 257, and the
    // 10-byte tag header is added to it.
    if (size >= 10 && bytes.compare(0, 3, "ID3") == 0)
        at = 10 + ((size_t(d[6] & 0x7f) << 21) | (size_t(d[7] & 0x7f) << 14) | (size_t(d[8] & 0x7f) << 7) |
                   size_t(d[9] & 0x7f));
    static const int kRates[3] = {44100, 48000, 32000};
    static const int kBitsV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kBitsV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    double seconds = 0;
    while (at + 4 <= size) {
        // A frame starts with eleven set bits. Elsewhere the scan moves one byte at a time until
        // it finds the next frame.
        if (d[at] != 0xFF || (d[at + 1] & 0xE0) != 0xE0) {
            ++at;
            continue;
        }
        int version = (d[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        int layer = (d[at + 1] >> 1) & 3;    // 1: layer III
        int bitIndex = d[at + 2] >> 4, rateIndex = (d[at + 2] >> 2) & 3, padding = (d[at + 2] >> 1) & 1;
        // Reserved versions and rates, other layers, and bitrate indexes without a usable table
        // entry count as a chance match, and the scan goes on. This also keeps zero out of the
        // frame size.
        if (version == 1 || layer != 1 || rateIndex == 3 || bitIndex == 0 || bitIndex == 15) {
            ++at;
            continue;
        }
        int rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
        int kbps = version == 3 ? kBitsV1[bitIndex] : kBitsV2[bitIndex];
        int samples = version == 3 ? 1152 : 576;
        // At 128 kbit/s and 44100 Hz this is 144 * 128 * 1000 / 44100 = 417 bytes, plus one when
        // the padding bit is set.
        size_t frame = static_cast<size_t>(samples / 8 * kbps * 1000 / rate + padding);
        if (frame < 4) break;
        seconds += static_cast<double>(samples) / rate;
        at += frame;
    }
    return seconds;
}

// MP3 has no single opening mark, so it is the fallback; bytes without a valid frame, or none at
// all, give 0.
double LengthOf(const std::string& bytes) {
    if (bytes.compare(0, 4, "OggS") == 0) return OggLength(bytes);
    if (bytes.compare(0, 4, "RIFF") == 0) return WavLength(bytes);
    return Mp3Length(bytes);
}
}  // namespace

// A negative length_ means not measured yet. Zero is a stored answer like the others, so an
// unreadable sound is parsed only once.
double AudioClip::length() const {
    if (length_ >= 0) return length_;
    if (encoded) {
        length_ = LengthOf(*encoded);
    } else if (!path.empty()) {
        // Returned without being stored, so a later call measures the file once it is there.
        if (ContentPath::FindArriving(path)) return 0;  // heard as nothing until it arrives
        std::ifstream in(ContentPath::Resolve(path), std::ios::binary);
        length_ = LengthOf(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    } else {
        return 0;
    }
    return length_;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& ref) {
    auto& cache = ClipCache();
    if (auto it = cache.find(ref); it != cache.end()) {
        ContentWatch::Note(it->second->path);
        return it->second;
    }
    std::string path;
    // The order decides when several files share a name: .ogg wins over .wav, and .wav over .mp3.
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        std::string candidate = "sounds/" + ref + ext;
        if (ContentPath::Exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty())
        throw ContentError("sound clip \"" + ref + "\" not found (sounds/" + ref + ".ogg or .wav)");
    auto clip = std::make_shared<AudioClip>();
    clip->name = MediaStem(ref);
    clip->path = path;
    ContentWatch::Note(path);
    // Stored only after a file was found, so a failed reference is looked up afresh next time.
    cache[ref] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Make(const std::string& name, double lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length_ = lengthSeconds;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromEncoded(const std::string& name, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->encoded = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}

// Drops only the cache's own references. Clips held elsewhere live on, and the next Load of the
// same reference makes a separate object.
void AudioClip::ClearCache() { ClipCache().clear(); }

void FieldTraits<std::shared_ptr<AudioClip>>::Read(const Json& j, std::shared_ptr<AudioClip>& v,
                                                   ReadContext& ctx) {
    ReadMedia(j, v, ctx);
}
Json FieldTraits<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& v, WriteContext&) {
    if (!v || v->path.empty()) return nullptr;
    return MediaRef(v->path, "sounds");
}
}  // namespace gh
