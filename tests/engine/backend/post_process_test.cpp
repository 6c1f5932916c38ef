#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/backend/PostProcess.h"

namespace {

// Three passes each way of a box `radius` pixels each side, the edge pixels repeated beyond the
// picture, each channel's sum divided by the box's width: the blur written plainly.
void BoxBlurPlainly(std::vector<uint32_t>& p, int w, int h, int pitch, int radius) {
    const int width = 2 * radius + 1;
    auto box = [&](auto at, int count, auto put) {
        std::vector<uint32_t> line(count);
        for (int i = 0; i < count; ++i) {
            uint32_t pixel = 0;
            for (int c = 0; c < 4; ++c) {
                uint32_t sum = 0;
                for (int j = i - radius; j <= i + radius; ++j)
                    sum += (at(std::clamp(j, 0, count - 1)) >> (8 * c)) & 255;
                pixel |= (sum / width) << (8 * c);
            }
            line[i] = pixel;
        }
        for (int i = 0; i < count; ++i) put(i, line[i]);
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            box([&](int x) { return p[y * pitch + x]; }, w, [&](int x, uint32_t v) { p[y * pitch + x] = v; });
        for (int x = 0; x < w; ++x)
            box([&](int y) { return p[y * pitch + x]; }, h, [&](int y, uint32_t v) { p[y * pitch + x] = v; });
    }
}

TEST(PostProcess, BlurIsThreeBoxPassesEachWay) {
    struct Case {
        int w, h, pitch, radius;
        bool white = false;  // white but for one pixel a level darker: sums just under a multiple
    };
    // A screen's blur; odd sizes and a row longer than the picture; boxes wider than the picture,
    // the widest beyond the reach of the division by multiplication.
    const Case cases[] = {{270, 480, 270, 6},    {17, 9, 20, 1},         {1, 1, 1, 1},
                          {40, 30, 40, 2},       {5, 5, 5, 40},          {3, 60, 3, 300},
                          {3, 60, 3, 300, true}, {30, 20, 30, 127, true}};
    uint32_t seed = 12345;
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels(static_cast<size_t>(c.pitch) * c.h);
        for (auto& v : pixels) v = c.white ? 0xFFFFFFFFu : (seed = seed * 1664525u + 1013904223u);
        if (c.white) pixels[1] = 0xFEFEFEFEu;
        std::vector<uint32_t> want = pixels;
        BoxBlurPlainly(want, c.w, c.h, c.pitch, c.radius);
        gh::PostProcess::BlurPixels(pixels.data(), c.w, c.h, c.pitch, c.radius);
        EXPECT_EQ(pixels, want) << c.w << " x " << c.h << ", radius " << c.radius;
    }
}

// A window's frame: the reference screen drawn through the renderer's logical size onto a
// smaller window (as a software renderer does on a virtual display), then blurred through the
// renderer. The blur must reach every row, down to the bottom, with no edge of its own.
TEST(PostProcess, WindowFrameIsBlurredWhole) {
    struct Case {
        int w, h;
    };
    const Case cases[] = {{540, 960}, {1080, 1920}, {700, 960}, {540, 1100}, {541, 963}};
    for (const Case& c : cases) {
        SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(window, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(window);
        ASSERT_NE(renderer, nullptr);
        SDL_RenderSetLogicalSize(renderer, 1080, 1920);
        // Black, with a white band down the middle of the reference screen: blurred, its edges
        // turn grey on every row.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        const SDL_Rect band{440, 0, 200, 1920};
        SDL_RenderFillRect(renderer, &band);
        SDL_RenderFlush(renderer);
        gh::PostProcess::SetBlur(1);
        gh::PostProcess::Apply(renderer);
        gh::PostProcess::SetBlur(0);
        SDL_Rect viewport;
        float sx = 1, sy = 1;
        SDL_RenderGetViewport(renderer, &viewport);
        SDL_RenderGetScale(renderer, &sx, &sy);
        auto red = [&](float rx, float ry) {  // at a point of the reference screen
            const int x = static_cast<int>((viewport.x + rx) * sx),
                      y = static_cast<int>((viewport.y + ry) * sy);
            const auto* row =
                static_cast<const uint8_t*>(window->pixels) + static_cast<ptrdiff_t>(y) * window->pitch;
            return (reinterpret_cast<const uint32_t*>(row)[x] >> 16) & 0xFF;
        };
        for (float y : {20.f, 600.f, 1100.f, 1500.f, 1900.f}) {
            EXPECT_GT(red(430, y), 40u) << c.w << " x " << c.h << " at y " << y;   // spread outward
            EXPECT_LT(red(450, y), 215u) << c.w << " x " << c.h << " at y " << y;  // and inward
            EXPECT_LT(red(100, y), 10u) << c.w << " x " << c.h << " at y " << y;
            EXPECT_GT(red(540, y), 245u) << c.w << " x " << c.h << " at y " << y;
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(window);
    }
}

}  // namespace
