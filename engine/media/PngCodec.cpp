#include "engine/media/PngCodec.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/StaticResets.h"

namespace gh::Png {

namespace {

constexpr int kBand = 32;  // rows decoded per call back

GH_STATIC_RESET([] { DecodeLimits() = Limits{}; });

// Why a picture of w x h may not be decoded, written into `out` (a plain buffer: it is also used
// between libpng's setjmp and its long jump); false when it may.
bool SizeProblem(uint64_t w, uint64_t h, char* out, size_t n) {
    const Limits& limits = DecodeLimits();
    if (w <= limits.maxSide && h <= limits.maxSide && w * h <= limits.maxPixels) return false;
    std::snprintf(out, n, "%llu x %llu pixels pass the picture size limit (%llu x %llu, %llu pixels)",
                  static_cast<unsigned long long>(w), static_cast<unsigned long long>(h),
                  static_cast<unsigned long long>(limits.maxSide),
                  static_cast<unsigned long long>(limits.maxSide),
                  static_cast<unsigned long long>(limits.maxPixels));
    return true;
}

// The size the header declares, checked before libpng is set up; true when it passes (or the
// bytes are not a PNG header, which libpng then reports).
bool HeaderFits(std::string_view header, std::string* error) {
    int w = 0, h = 0;
    char why[160];
    if (!ReadSize(header, &w, &h) ||
        !SizeProblem(static_cast<uint64_t>(w), static_cast<uint64_t>(h), why, sizeof why))
        return true;
    if (error) *error = why;
    return false;
}

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};

// libpng requires an error handler not to return, hence the jump. The error pointer is the string
// given when the structure was created.
void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error) *error = message;
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Encoded bytes in memory, read in order.
struct MemorySource {
    std::string_view bytes;
    size_t at = 0;
};
void ReadMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    // The read position never passes the size, so the subtraction cannot wrap. png_error does not
    // return, so the copy below runs only with enough bytes left.
    if (source->bytes.size() - source->at < count) png_error(png, "the picture is cut short");
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

// libpng reports errors by a long jump: nothing in this frame may need a destructor between the
// setjmp and the end of decoding, so buffers are owned by the caller.
bool Decode(FILE* in, MemorySource* memory, std::vector<uint32_t>& band, std::vector<png_bytep>& rowPointers,
            const std::function<bool(int, int)>& begin,
            const std::function<void(int, const uint32_t*, int)>& rows, bool* opaque, std::string* error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, error, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    if (memory)
        png_set_read_fn(png, memory, ReadMemory);
    else
        png_init_io(png, in);
    // The header was checked already; libpng's own limits are the second guard.
    const Limits& limits = DecodeLimits();
    png_set_user_limits(png, static_cast<png_uint_32>(std::min<uint64_t>(limits.maxSide, PNG_UINT_31_MAX)),
                        static_cast<png_uint_32>(std::min<uint64_t>(limits.maxSide, PNG_UINT_31_MAX)));
#if defined(PNG_SET_OPTION_SUPPORTED) && defined(PNG_IGNORE_ADLER32)
    // Each chunk's CRC already guards the compressed bytes; the inflated stream's own checksum,
    // run over every decoded byte, would only say so again at a tenth of the decoding's time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    char why[160];
    if (SizeProblem(static_cast<uint64_t>(width), static_cast<uint64_t>(height), why, sizeof why))
        png_error(png, why);
    const int type = png_get_color_type(png, info);
    png_set_expand(png);  // palettes, low-bit greys and transparency chunks to 8-bit channels
    png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_bgr(png);  // B, G, R, A bytes: the words 0xAARRGGBB on this little-endian machine
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (!begin(width, height)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    uint32_t all = 0xFF000000u;
    if (passes > 1) {
        // Interlaced pictures need every row at once.
        band.assign(static_cast<size_t>(width) * height, 0);
        rowPointers.resize(height);
        for (int y = 0; y < height; ++y)
            rowPointers[y] = reinterpret_cast<png_bytep>(band.data() + static_cast<size_t>(y) * width);
        png_read_image(png, rowPointers.data());
        for (uint32_t p : band) all &= p;
        rows(0, band.data(), height);
    } else {
        band.assign(static_cast<size_t>(width) * kBand, 0);
        for (int y = 0; y < height; y += kBand) {
            int count = std::min(kBand, height - y);
            for (int i = 0; i < count; ++i)
                png_read_row(png, reinterpret_cast<png_bytep>(band.data() + static_cast<size_t>(i) * width),
                             nullptr);
            for (size_t i = 0, n = static_cast<size_t>(count) * width; i < n; ++i) all &= band[i];
            rows(y, band.data(), count);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    if (opaque) *opaque = all == 0xFF000000u;
    return true;
}

bool Opaque(const uint32_t* pixels, int width, int height, int pitch) {
    uint32_t all = 0xFF000000u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) all &= pixels[static_cast<size_t>(y) * pitch + x];
    return all == 0xFF000000u;
}

bool Encode(FILE* out, const uint32_t* pixels, int width, int height, int pitch, WriteStyle style, bool rgb,
            std::string* error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, out);
    if (style == WriteStyle::Quick) {
        // The quickest settings that still shrink a screen well: one cheap filter, fast deflate.
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_compression_strategy(png, Z_RLE);
    } else {
        png_set_compression_level(png, 9);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    if (rgb) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the alpha byte is left out
    for (int y = 0; y < height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + static_cast<size_t>(y) * pitch));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Limits& DecodeLimits() {
    static Limits limits;
    return limits;
}

std::string CheckSize(uint64_t width, uint64_t height) {
    char why[160];
    return SizeProblem(width, height, why, sizeof why) ? why : "";
}

bool Read(const std::filesystem::path& file, const std::function<bool(int, int)>& begin,
          const std::function<void(int, const uint32_t*, int)>& rows, bool* opaque, std::string* error) {
    std::unique_ptr<FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        if (error) *error = "cannot open " + file.string();
        return false;
    }
    char header[24];
    size_t got = std::fread(header, 1, sizeof header, in.get());
    if (!HeaderFits(std::string_view(header, got), error)) return false;
    std::rewind(in.get());
    std::string message;
    std::vector<uint32_t> band;
    std::vector<png_bytep> rowPointers;
    if (Decode(in.get(), nullptr, band, rowPointers, begin, rows, opaque, &message)) return true;
    if (error) *error = message.empty() ? "not a PNG picture" : message;
    return false;
}

bool Read(std::string_view bytes, const std::function<bool(int, int)>& begin,
          const std::function<void(int, const uint32_t*, int)>& rows, bool* opaque, std::string* error) {
    if (!HeaderFits(bytes, error)) return false;
    MemorySource source{bytes};
    std::string message;
    std::vector<uint32_t> band;
    std::vector<png_bytep> rowPointers;
    if (Decode(nullptr, &source, band, rowPointers, begin, rows, opaque, &message)) return true;
    if (error) *error = message.empty() ? "not a PNG picture" : message;
    return false;
}

bool ReadSize(std::string_view bytes, int* width, int* height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The header chunk (IHDR) follows the signature: its length, its name, then width and height.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.substr(12, 4) != "IHDR")
        return false;
    // PNG numbers are big-endian: 00 00 01 2C is 300. Each byte is widened to unsigned first,
    // since shifting a promoted int by 24 could reach the sign bit.
    auto be32 = [&](size_t at) {
        auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    uint32_t w = be32(16), h = be32(20);
    // Both must fit an int; on false the outputs are left untouched.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

bool Write(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int pitchPixels,
           std::string* error, WriteStyle style) {
    const bool rgb = style == WriteStyle::Shipped && Opaque(pixels, width, height, pitchPixels);
    std::unique_ptr<FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    std::string message;
    bool ok = Encode(out.get(), pixels, width, height, pitchPixels, style, rgb, &message);
    if (std::fclose(out.release()) != 0 && ok) {
        ok = false;
        message = "cannot finish " + file.string();
    }
    if (!ok && error) *error = message.empty() ? "cannot encode the picture" : message;
    return ok;
}

}  // namespace gh::Png
