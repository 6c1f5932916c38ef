#include "engine/backend/PostProcess.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/backend/sdl/CanvasPainter.h"
#include "engine/backend/sdl/SoftBlit.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/RectTransform.h"

namespace gh {

namespace {

// Both amounts stay within 0 to 1, because the setters clamp them.
struct PostProcessState {
    float blur = 0;
    float bloom = 0;
};
PostProcessState& State() {
    static PostProcessState s;
    return s;
}
GH_STATIC_RESET([] { State() = {}; });

// The blur works on a picture this many times smaller, as mobile blurs do: the scaling back up
// with linear filtering smooths what the box passes leave, and the cost stays small.
constexpr int kDownscale = 4;

// Division by a box's width as a multiplication: q = s * m / 2^24 with m = 2^24 / width rounded
// up is exact while s * width < 2^24, so for every sum of bytes a box under 256 pixels wide
// reaches (and s * m stays within 32 bits); wider boxes divide.
class Divider {
  public:
    explicit Divider(uint32_t d) : d_(d), m_(((1u << 24) + d - 1) / d), exact_(d < 256) {}
    bool exact() const { return exact_; }
    uint32_t operator()(uint32_t s) const { return exact_ ? (s * m_) >> 24 : s / d_; }
    uint32_t multiplier() const { return m_; }

  private:
    uint32_t d_, m_;
    bool exact_;
};

inline uint32_t Byte(uint32_t p, int c) { return (p >> (8 * c)) & 0xFF; }

// One box pass along a row of `count` pixels, into `out`: each channel's running sums over the
// row extended by its edge pixels (`sums`, room for them), then every box at once as the
// difference of two sums.
void BoxRow(const uint32_t* in, uint32_t* out, int count, int radius, const Divider& divide,
            std::vector<uint32_t>& sums) {
    const int n = count + 2 * radius + 1;  // the extended row; its sums start at 0
    sums.resize(static_cast<size_t>(4) * (n + 1));
    uint32_t* p[4] = {sums.data(), sums.data() + (n + 1), sums.data() + 2 * (n + 1),
                      sums.data() + 3 * (n + 1)};
    for (int c = 0; c < 4; ++c) p[c][0] = 0;
    for (int j = 0; j < n; ++j) {
        const uint32_t pixel = in[std::clamp(j - radius, 0, count - 1)];
        for (int c = 0; c < 4; ++c) p[c][j + 1] = p[c][j] + Byte(pixel, c);
    }
    const int width = 2 * radius + 1;
    const uint32_t m = divide.multiplier();
    constexpr int kChunk = 8;  // a loop of known count: vectorized at -O2
    int i = 0;
    if (divide.exact())
        for (; i + kChunk <= count; i += kChunk) {
            uint32_t boxes[kChunk];
            for (int k = 0; k < kChunk; ++k) {
                const int at = i + k;
                boxes[k] = ((p[0][at + width] - p[0][at]) * m) >> 24 |
                           (((p[1][at + width] - p[1][at]) * m) >> 24) << 8 |
                           (((p[2][at + width] - p[2][at]) * m) >> 24) << 16 |
                           (((p[3][at + width] - p[3][at]) * m) >> 24) << 24;
            }
            std::memcpy(out + i, boxes, sizeof boxes);
        }
    for (; i < count; ++i) {
        uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c) pixel |= divide(p[c][i + width] - p[c][i]) << (8 * c);
        out[i] = pixel;
    }
}

// One box pass down every column at once, a row at a time (the picture is read along its rows,
// each channel of a row as one run of bytes), into `out` (packed rows); `sums` is room for a
// row of running sums.
void BoxColumns(const uint32_t* pixels, int width, int height, int pitch, int radius, const Divider& divide,
                std::vector<uint32_t>& sums, uint32_t* out) {
    auto row = [&](int y) {
        return reinterpret_cast<const uint8_t*>(pixels +
                                                static_cast<ptrdiff_t>(std::clamp(y, 0, height - 1)) * pitch);
    };
    const int bytes = 4 * width;
    constexpr int kChunk = 16;  // loops of known count: vectorized at -O2
    sums.assign(static_cast<size_t>(bytes), 0);
    uint32_t* sum = sums.data();
    for (int i = -radius; i <= radius; ++i) {
        const uint8_t* r = row(i);
        for (int k = 0; k < bytes; ++k) sum[k] += r[k];
    }
    const uint32_t m = divide.multiplier();
    for (int y = 0; y < height; ++y) {
        auto* o = reinterpret_cast<uint8_t*>(out + static_cast<ptrdiff_t>(y) * width);
        const uint8_t *leaving = row(y - radius), *entering = row(y + radius + 1);
        int k = 0;
        if (divide.exact())
            for (; k + kChunk <= bytes; k += kChunk) {
                uint32_t running[kChunk];
                uint8_t in[kChunk], gone[kChunk], box[kChunk];
                std::memcpy(running, sum + k, sizeof running);
                std::memcpy(in, entering + k, kChunk);
                std::memcpy(gone, leaving + k, kChunk);
                for (int j = 0; j < kChunk; ++j) {
                    box[j] = static_cast<uint8_t>((running[j] * m) >> 24);
                    running[j] += in[j] - gone[j];
                }
                std::memcpy(o + k, box, kChunk);
                std::memcpy(sum + k, running, sizeof running);
            }
        for (; k < bytes; ++k) {
            o[k] = static_cast<uint8_t>(divide(sum[k]));
            sum[k] += entering[k] - leaving[k];
        }
    }
}

// The mean of each kDownscale x kDownscale block; `pitch` counts pixels per row of `in`. Blocks
// wholly inside the picture (all but a last part row or column) are summed a row of blocks at a
// time: their columns first, as vectors, then across.
std::vector<uint32_t> Downscale(const uint32_t* in, int pitch, int w, int h, int sw, int sh) {
    static_assert(kDownscale == 4, "the blocks' sums are divided by 16 as a shift");
    std::vector<uint32_t> out(static_cast<size_t>(sw) * sh);
    const int fullW = std::min(sw, w / kDownscale), fullH = std::min(sh, h / kDownscale);
    const int bytes = fullW * kDownscale * 4;
    std::vector<uint16_t> columns(static_cast<size_t>(bytes));
    constexpr int kChunk = 16;  // a loop of known count: vectorized at -O2
    for (int y = 0; y < fullH; ++y) {
        const auto* r0 = reinterpret_cast<const uint8_t*>(in + static_cast<size_t>(y * kDownscale) * pitch);
        const uint8_t* r1 = r0 + static_cast<size_t>(pitch) * 4;
        const uint8_t* r2 = r1 + static_cast<size_t>(pitch) * 4;
        const uint8_t* r3 = r2 + static_cast<size_t>(pitch) * 4;
        int k = 0;
        for (; k + kChunk <= bytes; k += kChunk)
            for (int j = 0; j < kChunk; ++j)
                columns[k + j] = static_cast<uint16_t>(r0[k + j] + r1[k + j] + r2[k + j] + r3[k + j]);
        for (; k < bytes; ++k) columns[k] = static_cast<uint16_t>(r0[k] + r1[k] + r2[k] + r3[k]);
        uint32_t* o = out.data() + static_cast<size_t>(y) * sw;
        for (int x = 0; x < fullW; ++x) {
            const uint16_t* c = columns.data() + 16 * x;
            uint32_t pixel = 0;
            for (int ch = 0; ch < 4; ++ch)
                pixel |= static_cast<uint32_t>((c[ch] + c[4 + ch] + c[8 + ch] + c[12 + ch]) >> 4) << (8 * ch);
            o[x] = pixel;
        }
    }
    // Blocks cut by the picture's edge: the mean of the pixels they hold.
    for (int y = 0; y < sh; ++y)
        for (int x = y < fullH ? fullW : 0; x < sw; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0}, n = 0;
            for (int dy = 0; dy < kDownscale && y * kDownscale + dy < h; ++dy)
                for (int dx = 0; dx < kDownscale && x * kDownscale + dx < w; ++dx, ++n) {
                    uint32_t p = in[static_cast<size_t>(y * kDownscale + dy) * pitch + x * kDownscale + dx];
                    for (int c = 0; c < 4; ++c) sum[c] += Byte(p, c);
                }
            uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c) pixel |= (sum[c] / std::max(n, 1u)) << (8 * c);
            out[static_cast<size_t>(y) * sw + x] = pixel;
        }
    return out;
}

}  // namespace

void PostProcess::SetBlur(float amount) { State().blur = std::clamp(amount, 0.0f, 1.0f); }
float PostProcess::blur() { return State().blur; }
void PostProcess::SetBloom(float amount) { State().bloom = std::clamp(amount, 0.0f, 1.0f); }
float PostProcess::bloom() { return State().bloom; }

void PostProcess::BlurPixels(uint32_t* pixels, int width, int height, int pitch, int radius) {
    if (radius <= 0 || width <= 0 || height <= 0) return;
    const Divider divide(static_cast<uint32_t>(2 * radius + 1));
    std::vector<uint32_t> line(static_cast<size_t>(width)), sums, passed(static_cast<size_t>(width) * height);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
            BoxRow(row, line.data(), width, radius, divide, sums);
            std::copy(line.begin(), line.end(), row);
        }
        BoxColumns(pixels, width, height, pitch, radius, divide, sums, passed.data());
        for (int y = 0; y < height; ++y)
            std::copy_n(passed.data() + static_cast<ptrdiff_t>(y) * width, width,
                        pixels + static_cast<ptrdiff_t>(y) * pitch);
    }
}

void PostProcess::Apply(SDL_Renderer* renderer, SDL_Surface* drawnOn) {
    const float amount = State().blur, glow = State().bloom;
    if (!renderer || (amount <= 0 && glow <= 0)) return;
    SDL_Rect viewport;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetScale(renderer, &sx, &sy);
    const int w = static_cast<int>(viewport.w * sx), h = static_cast<int>(viewport.h * sy);
    if (w < kDownscale || h < kDownscale) return;

    const int sw = w / kDownscale, sh = h / kDownscale;
    std::vector<uint32_t> small;
    const bool readInPlace = drawnOn && drawnOn->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                             drawnOn->w == w && drawnOn->h == h && !SDL_MUSTLOCK(drawnOn);
    const bool inPlace = readInPlace && CanvasPainter::ownDrawing();
    if (readInPlace) {
        small = Downscale(static_cast<const uint32_t*>(drawnOn->pixels), drawnOn->pitch / 4, w, h, sw, sh);
    } else {
        // The rectangle is given so that the read stays inside the buffer: at a size that is no
        // whole multiple of the reference, SDL's own viewport in pixels can be a row larger.
        std::vector<uint32_t> frame(static_cast<size_t>(w) * h);
        const SDL_Rect area{static_cast<int>(std::lround(viewport.x * sx)),
                            static_cast<int>(std::lround(viewport.y * sy)), w, h};
        if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, frame.data(), w * 4) != 0) {
            Log::Warning(std::string("post-process: cannot read the frame: ") + SDL_GetError());
            return;
        }
        small = Downscale(frame.data(), w, w, h, sw, sh);
    }
    const float pixelsPerUnit = static_cast<float>(w) / RectTransform::kReferenceSize.x;
    const int radius =
        static_cast<int>(std::lround(std::max(amount, glow) * kMaxBlurRadius * pixelsPerUnit / kDownscale));
    BlurPixels(small.data(), sw, sh, sw, std::max(radius, 1));

    if (inPlace) {
        // Laid over the screen in place as the renderer would lay it: scaled up, blended, added.
        SDL_RenderFlush(renderer);
        const softblit::Pixels screen{static_cast<uint32_t*>(drawnOn->pixels), w, h, drawnOn->pitch / 4};
        const softblit::Pixels blurred{small.data(), sw, sh, sw};
        const softblit::Box whole{0, 0, w, h};
        if (amount > 0)
            softblit::Draw(
                blurred, screen, whole, whole,
                {255, 255, 255, static_cast<Uint8>(std::lround(amount * 255)), softblit::Look::Mode::Blend});
        if (glow > 0)
            softblit::Draw(blurred, screen, whole, whole,
                           {255, 255, 255, static_cast<Uint8>(std::lround(glow * 0.3f * 255)),
                            softblit::Look::Mode::Add});
        return;
    }

    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sw, sh);
    if (!texture) {
        Log::Warning(std::string("post-process: cannot make the blur texture: ") + SDL_GetError());
        return;
    }
    SDL_UpdateTexture(texture, nullptr, small.data(), sw * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The blurred frame over the sharp one, as opaque as the blur is strong; the glow adds light.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(amount * 255)));
    if (amount > 0) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    if (glow > 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(glow * 0.3f * 255)));
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
}

}  // namespace gh
