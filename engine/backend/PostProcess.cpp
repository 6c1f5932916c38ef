#include "engine/backend/PostProcess.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/CanvasPainter.h"
#include "engine/backend/sdl/SoftBlit.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/RectTransform.h"

namespace gh {

namespace {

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

// One box pass along a line of `count` pixels `stride` apart, into the packed line `out`.
void BoxLine(const uint32_t* in, uint32_t* out, int count, int stride, int radius) {
    uint32_t sum[4] = {0, 0, 0, 0};
    auto at = [&](int i) { return in[static_cast<ptrdiff_t>(std::clamp(i, 0, count - 1)) * stride]; };
    for (int i = -radius; i <= radius; ++i)
        for (int c = 0; c < 4; ++c) sum[c] += (at(i) >> (8 * c)) & 0xFF;
    const uint32_t width = static_cast<uint32_t>(2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c) pixel |= (sum[c] / width) << (8 * c);
        out[i] = pixel;
        uint32_t leaving = at(i - radius), entering = at(i + radius + 1);
        for (int c = 0; c < 4; ++c) sum[c] += ((entering >> (8 * c)) & 0xFF) - ((leaving >> (8 * c)) & 0xFF);
    }
}

// The mean of each kDownscale x kDownscale block; `pitch` counts pixels per row of `in`.
std::vector<uint32_t> Downscale(const uint32_t* in, int pitch, int w, int h, int sw, int sh) {
    std::vector<uint32_t> out(static_cast<size_t>(sw) * sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0}, n = 0;
            for (int dy = 0; dy < kDownscale && y * kDownscale + dy < h; ++dy)
                for (int dx = 0; dx < kDownscale && x * kDownscale + dx < w; ++dx, ++n) {
                    uint32_t p = in[static_cast<size_t>(y * kDownscale + dy) * pitch + x * kDownscale + dx];
                    for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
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
    std::vector<uint32_t> line(static_cast<size_t>(std::max(width, height)));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
            BoxLine(row, line.data(), width, 1, radius);
            std::copy(line.begin(), line.begin() + width, row);
        }
        for (int x = 0; x < width; ++x) {
            BoxLine(pixels + x, line.data(), height, pitch, radius);
            for (int y = 0; y < height; ++y) pixels[static_cast<ptrdiff_t>(y) * pitch + x] = line[y];
        }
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
        std::vector<uint32_t> frame(static_cast<size_t>(w) * h);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.data(), w * 4) != 0) {
            Log::Warning(std::string("post-process: cannot read the frame: ") + SDL_GetError());
            return;
        }
        small = Downscale(frame.data(), w, h, w, sw, sh);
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
