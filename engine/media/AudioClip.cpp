#include <cstdint>
#include <fstream>

#include "engine/media/Sprite.h"
#include "engine/scene/ContentPath.h"

namespace gh {

// WAV lengths come from the header; other formats are measured by the mixer when it decodes them.
double AudioClip::length() const {
    if (length_ >= 0 || path.empty()) return length_ < 0 ? 0 : length_;
    length_ = 0;
    std::ifstream in(ContentPath::Resolve(path), std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return 0;
    uint32_t byteRate = 0, dataSize = 0;
    char hdr[8];
    while (in.read(hdr, 8)) {
        uint32_t size = uint8_t(hdr[4]) | (uint8_t(hdr[5]) << 8) | (uint8_t(hdr[6]) << 16) |
                        (uint32_t(uint8_t(hdr[7])) << 24);
        std::string id(hdr, 4);
        if (id == "fmt ") {
            char fmt[16];
            in.read(fmt, 16);
            byteRate = uint8_t(fmt[8]) | (uint8_t(fmt[9]) << 8) | (uint8_t(fmt[10]) << 16) |
                       (uint32_t(uint8_t(fmt[11])) << 24);
            in.seekg(size - 16, std::ios::cur);
        } else if (id == "data") {
            dataSize = size;
            break;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    if (byteRate) length_ = static_cast<double>(dataSize) / byteRate;
    return length_;
}

}  // namespace gh
