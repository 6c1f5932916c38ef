#include "engine/media/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/media/MediaRef.h"
#include "engine/scene/ContentPath.h"

namespace gh {

namespace {
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& ClipCache() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}
GH_STATIC_RESET([] { ClipCache().clear(); });

uint64_t LittleEndian(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// WAV: data size over byte rate, from the chunk headers.
double WavLength(std::ifstream& in) {
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string(riff, riff + 4) != "RIFF" ||
        std::string(riff + 8, riff + 12) != "WAVE")
        return 0;
    uint64_t byteRate = 0;
    unsigned char hdr[8];
    while (in.read(reinterpret_cast<char*>(hdr), 8)) {
        uint64_t size = LittleEndian(hdr + 4, 4);
        std::string id(hdr, hdr + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = LittleEndian(fmt + 8, 4);
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return 0;
}

// Ogg: the last page's granule position (samples) over the sample rate of the stream's
// identification header (Vorbis), or over 48 kHz less the pre-skip (Opus).
double OggLength(std::ifstream& in) {
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 28 || std::string(data.begin(), data.begin() + 4) != "OggS") return 0;
    size_t segments = data[26];
    size_t packet = 27 + segments;
    if (data.size() < packet + 19) return 0;
    const unsigned char* p = data.data() + packet;
    double rate = 0, skip = 0;
    if (p[0] == 1 && std::string(p + 1, p + 7) == "vorbis") {
        rate = static_cast<double>(LittleEndian(p + 12, 4));
    } else if (std::string(p, p + 8) == "OpusHead") {
        rate = 48000;
        skip = static_cast<double>(LittleEndian(p + 10, 2));
    }
    if (rate <= 0) return 0;
    for (size_t i = data.size() - 14; i-- > 0;) {
        if (data[i] == 'O' && data[i + 1] == 'g' && data[i + 2] == 'g' && data[i + 3] == 'S') {
            double granule = static_cast<double>(LittleEndian(data.data() + i + 6, 8));
            return granule > skip ? (granule - skip) / rate : 0;
        }
    }
    return 0;
}
}  // namespace

double AudioClip::length() const {
    if (length_ >= 0 || path.empty()) return length_ < 0 ? 0 : length_;
    std::ifstream in(ContentPath::Resolve(path), std::ios::binary);
    bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    length_ = ogg ? OggLength(in) : WavLength(in);
    return length_;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& ref) {
    auto& cache = ClipCache();
    if (auto it = cache.find(ref); it != cache.end()) return it->second;
    std::string path;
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
    cache[ref] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Make(const std::string& name, double lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length_ = lengthSeconds;
    return clip;
}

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
