#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/scene/ContentPath.h"

namespace gh {

namespace {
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

}  // namespace gh
