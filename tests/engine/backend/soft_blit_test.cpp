/*
 * Holds softblit's drawing of pictures and rectangles into 32-bit pixels to what SDL's software
 * renderer makes of the same input. The first test draws each case twice on equal backdrops, once
 * through SDL and once through softblit, and compares them channel by channel. The second compares
 * softblit with itself, scaling a picture whole and in bands. The last writes pictures and a scene
 * into the harness's content folder and compares two screenshots, taken with the canvas painter's
 * own drawing off and on. Against SDL a channel may differ by 1, while the banded scaling must
 * match exactly.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/PostProcess.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/sdl/CanvasPainter.h"
#include "engine/backend/sdl/SoftBlit.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/Harness.h"

namespace {

using gh::softblit::Box;
using gh::softblit::Look;
using gh::softblit::Pixels;

constexpr int kW = 64, kH = 48;  // the screen the cases draw on

// A picture of w x h whose alpha at (x, y) is alpha(x, y), its colours varied.
template <class Alpha>
std::vector<uint32_t> Picture(int w, int h, Alpha alpha) {
    std::vector<uint32_t> p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each channel changes at its own rate along x and y, so a picture shifted by a pixel
            // or with channels swapped does not pass for the right one. At (2, 1) red is 85, green
            // 123 and blue 23.
            uint32_t r = (x * 37 + y * 11) & 255, g = (x * 5 + y * 23 + 90) & 255, b = (x * y * 3 + 17) & 255;
            p[static_cast<size_t>(y) * w + x] =
                static_cast<uint32_t>(alpha(x, y)) << 24 | r << 16 | g << 8 | b;
        }
    return p;
}

struct Source {
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
};

// Wholly opaque; transparent at the edges (clear border, a ramp, an opaque middle); every alpha.
Source Opaque() {
    return {Picture(37, 23, [](int, int) { return 255; }), 37, 23};
}
Source Edged() {
    return {Picture(37, 23,
                    [](int x, int y) {
                        int edge = std::min(std::min(x, 36 - x), std::min(y, 22 - y));
                        // The distance to the nearest border sets the alpha: 0 and 1 give 0, then
                        // 2, 3 and 4 give 60, 120 and 180, and from 5 inward it is 255.
                        return edge < 2 ? 0 : edge < 5 ? 60 * (edge - 1) : 255;
                    }),
            37, 23};
}
Source Soft() {
    return {Picture(37, 23, [](int x, int y) { return (x * 7 + y * 29) & 255; }), 37, 23};
}

// The screen before each case: varied colours, mostly opaque, with rows half and wholly clear.
std::vector<uint32_t> Backdrop() {
    // Rows 3, 10, 17 and so on get alpha 128, and rows 5, 16 and 27 get 0. Row 38 meets both tests
    // and the first one wins, so it has 128. Blending also depends on the alpha already on the
    // screen, which a wholly opaque backdrop would not show.
    return Picture(kW, kH, [](int, int y) { return y % 7 == 3 ? 128 : y % 11 == 5 ? 0 : 255; });
}

// One drawing, described apart from who draws it, so both sides get the same input. The look's r,
// g, b and a modulate the picture, or are the colour itself when fill is set; the source is then
// left empty.
struct Case {
    std::string name;
    Source source;
    Look look;
    Box to;
    Box clip{0, 0, kW, kH};
    bool fill = false;  // a rectangle of the look's colour instead of the picture
};

// What SDL's software renderer draws for the case on the backdrop: the reference.
std::vector<uint32_t> DrawnBySdl(const Case& c) {
    std::vector<uint32_t> screen = Backdrop();
    // The surface uses the vector's memory instead of its own, so what SDL draws lands in screen,
    // and freeing the surface leaves the pixels in place. The pitch is in bytes here, hence kW *
    // 4.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(screen.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_FRect dst{static_cast<float>(c.to.x), static_cast<float>(c.to.y), static_cast<float>(c.to.w),
                  static_cast<float>(c.to.h)};
    const SDL_BlendMode mode = c.look.mode == Look::Mode::Copy    ? SDL_BLENDMODE_NONE
                               : c.look.mode == Look::Mode::Blend ? SDL_BLENDMODE_BLEND
                                                                  : SDL_BLENDMODE_ADD;
    if (c.fill) {
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_SetRenderDrawColor(renderer, c.look.r, c.look.g, c.look.b, c.look.a);
        SDL_RenderFillRectF(renderer, &dst);
    } else {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, c.source.w, c.source.h);
        SDL_UpdateTexture(texture, nullptr, c.source.pixels.data(), c.source.w * 4);
        // Linear filtering is the reference for the cases whose box differs in size from the
        // picture.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(texture, c.look.r, c.look.g, c.look.b);
        SDL_SetTextureAlphaMod(texture, c.look.a);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        SDL_DestroyTexture(texture);
    }
    // SDL may queue drawing commands, so they are carried out before the pixels are returned. The
    // renderer goes before the surface it draws on.
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return screen;
}

std::vector<uint32_t> DrawnHere(const Case& c) {
    std::vector<uint32_t> screen = Backdrop();
    // The last value is the row length in pixels, not in bytes as SDL takes it.
    Pixels dst{screen.data(), kW, kH, kW};
    if (c.fill) {
        // Fill knows two ways to draw, blended or not, so the fill cases use Blend and Copy and
        // leave Add to the pictures.
        gh::softblit::Fill(dst, c.to, c.clip, c.look.r, c.look.g, c.look.b, c.look.a,
                           c.look.mode == Look::Mode::Blend);
    } else {
        // The case is const, so its picture is copied to get a pointer of the non-const kind.
        std::vector<uint32_t> pixels = c.source.pixels;
        gh::softblit::Draw({pixels.data(), c.source.w, c.source.h, c.source.w}, dst, c.to, c.clip, c.look);
    }
    return screen;
}

// The largest difference in any channel of any pixel, and where it is.
std::string Compare(const std::vector<uint32_t>& want, const std::vector<uint32_t>& got, int* most) {
    *most = 0;
    std::string where;
    for (size_t i = 0; i < want.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            // The channels are turned into int before subtracting, since an unsigned difference
            // below zero would wrap to a huge number. Alpha is compared like the colours.
            int d = std::abs(static_cast<int>((want[i] >> shift) & 255) -
                             static_cast<int>((got[i] >> shift) & 255));
            // A strict comparison keeps the first pixel that reaches the largest difference. The
            // place is worked out from the screen's width: index 130 is at (2, 2). With equal
            // pictures the text stays empty.
            if (d > *most) {
                *most = d;
                where = "at (" + std::to_string(i % kW) + ", " + std::to_string(i / kW) + ") SDL " +
                        std::to_string(want[i]) + ", here " + std::to_string(got[i]);
            }
        }
    return where;
}

Look Mods(uint8_t r, uint8_t g, uint8_t b, uint8_t a, Look::Mode mode = Look::Mode::Blend) {
    return {r, g, b, a, mode};
}

TEST(SoftBlit, DrawsWhatSdlsSoftwareRendererDraws) {
    const auto Copy = Look::Mode::Copy, Add = Look::Mode::Add;
    const Look plain, copy = Mods(255, 255, 255, 255, Copy);
    // The same size as the pictures, so cases drawn here are not scaled, and they lie wholly on
    // the screen.
    const Box at{5, 7, 37, 23};
    // Modulation is tried at its ends, 0, 1 and 255, as well as between them. Boxes past an edge
    // must skip the part of the picture that is cut off: at x = -10 the first ten columns fall
    // away. The clip that runs past the screen starts at (30, 20), so of the box only columns 30
    // to 41 and rows 20 to 29 are drawn.
    const std::vector<Case> cases = {
        {"opaque copied", Opaque(), copy, at},
        {"opaque blended", Opaque(), plain, at},
        {"transparent edges", Edged(), plain, at},
        {"every alpha", Soft(), plain, at},
        {"alpha modulation 0", Soft(), Mods(255, 255, 255, 0), at},
        {"alpha modulation 1", Soft(), Mods(255, 255, 255, 1), at},
        {"alpha modulation 128", Soft(), Mods(255, 255, 255, 128), at},
        {"alpha modulation 255 (none)", Edged(), Mods(255, 255, 255, 255), at},
        {"colour modulation", Soft(), Mods(200, 100, 0, 255), at},
        {"colour and alpha modulation", Edged(), Mods(30, 250, 140, 77), at},
        {"opaque copied with colour", Opaque(), Mods(200, 90, 255, 255, Look::Mode::Copy), at},
        {"copied with alpha", Soft(), Mods(255, 255, 255, 100, Look::Mode::Copy), at},
        {"past the left edge", Soft(), Mods(255, 255, 255, 128), {-10, 7, 37, 23}},
        {"past the right edge", Edged(), plain, {40, 7, 37, 23}},
        {"past the top edge", Soft(), plain, {5, -9, 37, 23}},
        {"past the bottom edge", Edged(), Mods(90, 180, 255, 200), {5, 35, 37, 23}},
        {"inside a clip", Soft(), plain, at, {10, 10, 20, 15}},
        {"clip past the screen", Edged(), plain, at, {30, 20, 100, 100}},
        {"scaled up past every edge", Soft(), Mods(255, 255, 255, 200), {-7, -5, 80, 60}},
        {"scaled down", Soft(), plain, {3, 4, 20, 11}},
        {"scaled along x only", Edged(), Mods(255, 255, 255, 249), {2, 3, 55, 23}},
        {"scaled along y only", Soft(), plain, {2, 3, 37, 40}},
        {"scaled up 2.5 times and cut", Edged(), Mods(200, 255, 120, 255), {20, 1, 92, 57}},
        {"scaled and copied", Opaque(), copy, {4, 4, 50, 30}},
        {"scaled copied with colour", Soft(), Mods(100, 200, 50, 255, Copy), {30, 20, 30, 20}},
        {"added", Soft(), Mods(255, 255, 255, 255, Add), at},
        {"added with modulation", Edged(), Mods(250, 100, 255, 76, Add), at},
        {"added scaled past an edge", Soft(), Mods(255, 255, 255, 140, Add), {-20, 10, 90, 50}},
        {"fill", {}, copy, {10, 5, 30, 20}, {0, 0, kW, kH}, true},
        {"fill blended", {}, Mods(250, 120, 30, 100), {-4, 30, 90, 30}, {0, 0, kW, kH}, true},
        {"fill blended in a clip", {}, Mods(20, 220, 130, 1), {0, 0, kW, kH}, {8, 9, 40, 20}, true},
    };
    for (const Case& c : cases) {
        int most = 0;
        std::string where = Compare(DrawnBySdl(c), DrawnHere(c), &most);
        EXPECT_LE(most, 1) << c.name << ": " << where;
    }
}

// A picture scaled as its rows arrive, a band at a time, is the picture Draw scales whole.
TEST(SoftBlit, ScalingBandByBandMakesTheWholePicturesPixels) {
    struct Case {
        const char* name;
        Source source;
        int w, h, band;
    };
    const std::vector<Case> cases = {
        {"halved, bands of 32", Soft(), 18, 11, 32},     {"halved, row by row", Edged(), 18, 11, 1},
        {"to two fifths, bands of 5", Soft(), 15, 9, 5}, {"grown, bands of 4", Edged(), 80, 50, 4},
        {"along x only, bands of 3", Soft(), 20, 23, 3}, {"to one row", Soft(), 9, 1, 7},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> whole(static_cast<size_t>(c.w) * c.h, 0), banded = whole;
        std::vector<uint32_t> pixels = c.source.pixels;
        // Copy mode over the whole target makes the result independent of the zeros it starts
        // from.
        gh::softblit::Draw({pixels.data(), c.source.w, c.source.h, c.source.w}, {whole.data(), c.w, c.h, c.w},
                           {0, 0, c.w, c.h}, {0, 0, c.w, c.h}, Mods(255, 255, 255, 255, Look::Mode::Copy));
        // The scaler is given the full size of the source at the start, since the scale has to be
        // known before the first rows arrive.
        gh::softblit::BandScaler scaler(c.source.w, c.source.h, {banded.data(), c.w, c.h, c.w});
        // Bands go in from the top without gaps, and the last one may be short: 23 rows in bands
        // of 5 end with 3 rows from row 20. A band of 32 is cut to 23 and brings the whole picture
        // at once.
        for (int y = 0; y < c.source.h; y += c.band)
            scaler.Rows(y, pixels.data() + static_cast<size_t>(y) * c.source.w,
                        std::min(c.band, c.source.h - y), c.source.w);
        // No tolerance here: where the bands are cut must not change a single pixel.
        EXPECT_EQ(banded, whole) << c.name;
    }
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface LoadPng(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    // The file may load in another pixel format, so it is converted to let both pictures be read
    // as the same 32-bit values. If loading or converting fails, the result is empty and the
    // caller has to check it.
    SDL_Surface* argb = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    return Surface(argb, SDL_FreeSurface);
}

void WritePng(const std::filesystem::path& file, const Source& source) {
    std::vector<uint32_t> pixels = source.pixels;
    // The surface borrows the copied pixels, so the vector has to outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), source.w, source.h, 32, source.w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// A headless screen of each kind of entry (pictures copied, blended, scaled past an edge, faded,
// tinted and flipped, plain rectangles, labels), then blurred and glowing, drawn in place and by
// SDL's renderer.
TEST(SoftBlit, PainterDrawsTheScreenSdlsRendererDraws) {
    gh::test::Harness h;
    WritePng(h.contentDir() / "images/t/opaque.png", Opaque());
    WritePng(h.contentDir() / "images/t/edged.png", Edged());
    WritePng(h.contentDir() / "images/t/soft.png", Soft());
    // The sprite names refer to the files written above under images, so those must exist before
    // the scene is loaded. Copied and Edged have the pictures' own size of 37 x 23, while Grown,
    // Beam and Flipped are scaled. Beam has its pivot at the left, so it runs from x = -500 to
    // 800.
    h.Write("scenes/All.json", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#1B2440"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Copied", "position": [-300, 700, 0], "rect": {"size": [37, 23]},
         "components": [{"type": "Image", "sprite": "t/opaque"}]},
        {"name": "Tinted", "position": [-200, 700, 0], "rect": {"size": [37, 23]},
         "components": [{"type": "Image", "sprite": "t/opaque", "color": "#C080FF"}]},
        {"name": "Grown", "position": [-200, 300, 0], "rect": {"size": [700, 420]},
         "components": [{"type": "Image", "sprite": "t/opaque"}]},
        {"name": "Beam", "position": [-500, 300, 0], "rect": {"size": [1300, 400], "pivot": [0, 0.5]},
         "components": [{"type": "Image", "sprite": "t/soft", "color": "#FFFFFFB0"}]},
        {"name": "Flipped", "position": [100, 0, 0], "scale": [-1, 1, 1], "rect": {"size": [300, 200]},
         "components": [{"type": "Image", "sprite": "t/edged"}]},
        {"name": "Edged", "position": [100, -20, 0], "rect": {"size": [37, 23]},
         "components": [{"type": "Image", "sprite": "t/edged"}]},
        {"name": "Veil", "position": [0, -300, 0], "rect": {"size": [1200, 300]},
         "components": [{"type": "Image", "color": "#0B1020B0"}]},
        {"name": "Paper", "position": [0, -700, 0], "rect": {"size": [900, 200]},
         "components": [{"type": "Image", "color": "#F4EBD9"}]},
        {"name": "Title", "position": [0, -500, 0], "rect": {"size": [1000, 160]}, "scale": [1.3, 0.9, 1],
         "components": [{"type": "Text", "text": "港町の夜 Glass Harbor", "fontSize": 80, "color": "#F2B05ECC",
                         "alignment": "MiddleCenter"}]},
        {"name": "Name", "position": [0, -700, 0], "rect": {"size": [800, 100]},
         "components": [{"type": "Text", "text": "灯台の鍵", "fontSize": 60, "color": "#1A1A1A"}]}]}]})");
    h.Load("All");
    ASSERT_TRUE(gh::Renderer::InitHeadless());
    const auto dir = std::filesystem::path(GH_BUILD_DIR) / "ui-shots";
    // Twice each way, the second paint from the copies held at the sizes drawn at; then blurred.
    for (int paint = 0; paint < 3; ++paint) {
        gh::PostProcess::SetBlur(paint == 2 ? 0.6f : 0);
        gh::PostProcess::SetBloom(paint == 2 ? 0.8f : 0);
        // This switch is all that changes between the two shots, so a difference comes from the
        // way the canvas is drawn. Both files are overwritten at each paint and end up showing the
        // last one, even if an earlier one failed the comparison.
        gh::CanvasPainter::SetOwnDrawing(false);
        ASSERT_TRUE(gh::Renderer::SaveScreenshot(dir / "by-sdl.png"));
        gh::CanvasPainter::SetOwnDrawing(true);
        ASSERT_TRUE(gh::Renderer::SaveScreenshot(dir / "in-place.png"));
        Surface want = LoadPng(dir / "by-sdl.png"), got = LoadPng(dir / "in-place.png");
        ASSERT_TRUE(want && got);
        int most = 0, changed = 0;
        for (int y = 0; y < want->h; ++y) {
            // The pitch is in bytes and may include padding, so each row is found through a byte
            // pointer with its own surface's pitch. The loops take their bounds from want for both
            // pictures.
            const auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(want->pixels) +
                                                              y * want->pitch);
            const auto* b =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(got->pixels) + y * got->pitch);
            for (int x = 0; x < want->w; ++x) {
                // Counts pixels with any difference, even one within the tolerance. It appears in
                // the failure message, while the largest channel difference decides the result.
                changed += a[x] != b[x];
                for (int shift = 0; shift < 32; shift += 8)
                    most = std::max(most, std::abs(static_cast<int>((a[x] >> shift) & 255) -
                                                   static_cast<int>((b[x] >> shift) & 255)));
            }
        }
        EXPECT_LE(most, 1) << "paint " << paint << ": " << changed << " pixels differ";
    }
}

}  // namespace
