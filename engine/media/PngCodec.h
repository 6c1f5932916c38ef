#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace gh {

// PNG files read a band of rows at a time and written from rows, so a whole picture never needs a
// second copy in memory. Pixels are 32-bit ARGB words (0xAARRGGBB), as the drawing side keeps them.
namespace Png {

// The largest picture decoded. A PNG's header can declare any size in a few bytes, so a picture
// passing these is refused before any pixel memory is taken. Tests may lower them; each engine
// reset puts the defaults back.
struct Limits {
    uint32_t maxSide = 8192;                     // width and height, each
    uint64_t maxPixels = uint64_t(8192) * 8192;  // width x height (256 MiB decoded)
};
Limits& DecodeLimits();
// Empty when a picture of `width` x `height` may be decoded; otherwise why not, for a log line.
std::string CheckSize(uint64_t width, uint64_t height);

// Calls `begin(width, height)` once (false stops), then `rows(firstRow, pixels, count)` for bands
// of rows from the top, each row `width` pixels. `opaque` tells whether every pixel had full
// alpha. False with `error` set when the file cannot be read or decoded, or its size passes
// DecodeLimits() (then `begin` is not called).
bool Read(const std::filesystem::path& file, const std::function<bool(int, int)>& begin,
          const std::function<void(int, const uint32_t*, int)>& rows, bool* opaque, std::string* error);

// The same from the bytes of a PNG file held in memory.
bool Read(std::string_view bytes, const std::function<bool(int, int)>& begin,
          const std::function<void(int, const uint32_t*, int)>& rows, bool* opaque, std::string* error);

// Width and height from the header of a PNG file's bytes; false when they are not a PNG picture.
bool ReadSize(std::string_view bytes, int* width, int* height);

// How a picture is written. Quick: fast to write (screenshots are written often and read rarely).
// Shipped: small and quick to decode (pictures read at every start): flat art compresses best
// unfiltered and then inflates several times faster, and an opaque picture is stored without alpha.
enum class WriteStyle { Quick, Shipped };

// Writes `height` rows of `width` pixels, row y at pixels + y * pitchPixels.
bool Write(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int pitchPixels,
           std::string* error, WriteStyle style = WriteStyle::Quick);

}  // namespace Png
}  // namespace gh
