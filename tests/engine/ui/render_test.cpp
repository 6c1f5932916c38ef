/*
 * Draws small JSON scenes through the headless renderer and checks the pixels that come out. A
 * test writes and loads its scene with the harness, starts the renderer, saves a screenshot under
 * the build folder, then reads that PNG back and samples points given in the scene's own 1080 x
 * 1920 units, y up. The scene is loaded before the shot is taken, and the loaded image is asserted
 * before it is sampled. The label test saves no image: it draws frames and watches the renderer's
 * running count of text textures.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTree.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converting to ARGB8888 gives 32-bit pixels whatever the PNG held, which PixelAt relies on when
// it reads a row as uint32_t. A file that can't be loaded or converted gives an empty pointer, so
// callers assert the result first.
Surface LoadPng(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    SDL_Surface* argb = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // The conversion made a new surface, so the loaded one is still owned here and has to be
    // freed.
    if (raw) SDL_FreeSurface(raw);
    return Surface(argb, SDL_FreeSurface);
}

// The pixel at a reference point (y up) of a 1080 x 1920 screenshot, as 0xRRGGBB.
uint32_t PixelAt(SDL_Surface* s, float x, float y) {
    // Image rows count downwards, so y is flipped: 1500 becomes row 420. No bounds are checked: x
    // must lie in 0 to 1079 and y above 0 up to 1920, since y = 0 would give row 1920, one past
    // the last.
    int px = static_cast<int>(x), py = static_cast<int>(1920 - y);
    // The pitch is in bytes and may include padding, so the row offset is added to a byte pointer
    // before the cast to pixels.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + py * s->pitch);
    return row[px] & 0xFFFFFF;
}
// Expects a colour from PixelAt, whose top byte is already cleared; an alpha left there would stay
// above the red after the shift.
int Red(uint32_t rgb) { return static_cast<int>(rgb >> 16); }

// Writes a PNG into the content folder: a teal square with an amber disc in it.
void WritePicture(const std::filesystem::path& file, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            // The disc's radius is a third of the side: for size 64 the limit is 4096 / 9, about
            // 455, a radius of about 21 pixels round (32, 32).
            bool disc = dx * dx + dy * dy < size * size / 9.0f;
            row[x] = disc ? 0xFFF2B05E : 0xFF2E6F7E;
        }
    }
    // IMG_SavePNG creates no folders, so the picture's folder has to exist first.
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

std::filesystem::path Shot(const char* name) {
    return std::filesystem::path(GH_BUILD_DIR) / "ui-shots" / name;
}

// A sits under Outer alone and gets 0.5; B gets 0.5 * 0.5 = 0.25 through Inner; C starts afresh at
// Fresh's own 0.5. The same values are checked twice, first in the collected list and then as
// drawn greys.
TEST(Drawing, AlphaMultipliesDownNestedGroups) {
    gh::test::Harness h;
    // White squares on the black screen; each column's groups decide its grey.
    h.Write("scenes/Groups.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Outer", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
          {"name": "A", "position": [-300, 0, 0], "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]},
          {"name": "Inner", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
            {"name": "B", "position": [-100, 0, 0], "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]},
            {"name": "Off", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0}], "children": [
              {"name": "D", "position": [300, 0, 0], "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]}]}]},
          {"name": "Fresh", "rect": {},
           "components": [{"type": "CanvasGroup", "alpha": 0.5, "ignoreParentGroups": true}], "children": [
            {"name": "C", "position": [100, 0, 0], "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]}]}
        ]}]}]})");
    h.Load("Groups");
    // Off has alpha 0, so D would vanish if the group still counted; disabled, it leaves D with
    // the 0.25 from Outer and Inner.
    h.FindPath("Canvas/Outer/Inner/Off")->GetComponent<gh::CanvasGroup>()->SetEnabled(false);

    std::map<std::string, float> alpha;
    // Keyed by object name, which works because the four squares have different names. A square
    // missing from the list would read as 0 and fail its check below.
    for (auto& e : gh::GraphicTree::Collect()) alpha[e.graphic->gameObject()->name] = e.alpha;
    EXPECT_FLOAT_EQ(alpha["A"], 0.5f);
    EXPECT_FLOAT_EQ(alpha["B"], 0.25f);
    EXPECT_FLOAT_EQ(alpha["C"], 0.5f);
    EXPECT_FLOAT_EQ(alpha["D"], 0.25f);  // a disabled group counts for nothing

    ASSERT_TRUE(gh::Renderer::InitHeadless());
    ASSERT_TRUE(gh::Renderer::SaveScreenshot(Shot("groups.png")));
    Surface shot = LoadPng(Shot("groups.png"));
    ASSERT_TRUE(shot);
    // The canvas centre is (540, 960), so A at -300 is sampled at x = 240, and B, C and D at 440,
    // 640 and 840. White at 0.5 is 127.5 and at 0.25 is 63.75; the tolerance of 2 takes in
    // rounding.
    EXPECT_NEAR(Red(PixelAt(shot.get(), 240, 960)), 128, 2);
    EXPECT_NEAR(Red(PixelAt(shot.get(), 440, 960)), 64, 2);
    EXPECT_NEAR(Red(PixelAt(shot.get(), 640, 960)), 128, 2);
    EXPECT_NEAR(Red(PixelAt(shot.get(), 840, 960)), 64, 2);
    EXPECT_EQ(PixelAt(shot.get(), 540, 1500), 0u);
}

TEST(Drawing, LabelPicturesAreMadeAgainOnlyWhenTheirTextSizeOrColourChanges) {
    gh::test::Harness h;
    h.Write("scenes/Label.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [
        {"name": "Label", "rect": {"size": [600, 200]},
         "components": [{"type": "Text", "text": "港の灯り", "fontSize": 60, "color": "#FFFFFF"}]}]}]})");
    h.Load("Label");
    ASSERT_TRUE(gh::Renderer::InitHeadless());
    auto* label = h.FindPath("Canvas/Label")->GetComponent<gh::Text>();
    auto* group = h.FindPath("Canvas")->GetComponent<gh::CanvasGroup>();
    // Draws one frame and returns the total made so far, not the number made by that frame, so an
    // equal value means the picture was reused.
    auto made = [] {
        gh::Renderer::DrawFrame();
        return gh::Renderer::stats().textTexturesMade;
    };
    EXPECT_EQ(made(), 1);
    EXPECT_EQ(made(), 1);
    label->transform()->localPosition = {50, -80, 0};
    label->transform()->localScale = {2, 2, 1};
    // Only the alpha changes here; the red, green and blue that the picture is made with stay
    // white.
    label->color.a = 0.5f;
    group->alpha = 0.3f;
    EXPECT_EQ(made(), 1) << "moves, scale and fades reuse the picture";
    label->text = "港の灯り。";
    EXPECT_EQ(made(), 2);
    // The alpha stays at 0.5, so the new picture is owed to the change from white to red alone.
    label->color = gh::Color(1, 0, 0, 0.5f);
    EXPECT_EQ(made(), 3);
    label->fontSize = 40;
    EXPECT_EQ(made(), 4);
    EXPECT_EQ(made(), 4);
    // What the label shows, and the font it is drawn in, are its picture too.
    static const std::string shown = "Harbour lights";
    // The label's text field is untouched; only what it shows changes. The string is static, so
    // the lambda needs no capture and the pointer it returns stays valid.
    gh::Text::SetLookup([](const std::string&) { return &shown; });
    EXPECT_EQ(made(), 5);
    EXPECT_EQ(made(), 5);
    gh::Font::Use(gh::Font::kSystemFonts[1]);
    EXPECT_EQ(made(), 6);
    gh::Font::Use(gh::Font::kSystemFonts[1]);
    EXPECT_EQ(made(), 6) << "the same font again changes nothing";
}

// A face may draw a descender past the descent it declares (IPA Gothic's "g" at 60 px goes 4 px
// further): it is drawn whole, under a line that has one below it as under the last.
TEST(Drawing, DescendersAreDrawnWholeOnEveryLine) {
    gh::test::Harness h;
    h.Write("scenes/Label.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "rect": {"size": [600, 120]},
         "components": [{"type": "Text", "text": "ggggg\nggggg", "fontSize": 60, "color": "#FFFFFF",
                         "alignment": "MiddleCenter"}]}]}]})");
    h.Load("Label");
    ASSERT_TRUE(gh::Renderer::InitHeadless());
    ASSERT_TRUE(gh::Renderer::SaveScreenshot(Shot("descenders.png")));
    Surface shot = LoadPng(Shot("descenders.png"));
    ASSERT_TRUE(shot);
    // The two lines of 60 fill 960 +- 60; each descender's tail lies in the 3 px under its line.
    auto litBetween = [&](float low, float high) {
        // The columns 300 to 779 lie inside the label, which spans 240 to 840.
        for (float y = low; y < high; y += 1)
            for (float x = 300; x < 780; x += 1)
                if (Red(PixelAt(shot.get(), x, y)) > 128) return true;
        return false;
    };
    // This strip is the top of the second line's band, but that line holds only the letter g,
    // which has no ascender, so ink here comes from the first line's tails.
    EXPECT_TRUE(litBetween(957, 960)) << "under the first line";
    // The label's rectangle ends at 900, so this ink lies outside it: drawing must not be clipped
    // to the rectangle.
    EXPECT_TRUE(litBetween(897, 900)) << "under the last line";
}

TEST(Drawing, HeadlessScreenshotShowsPicturesAndJapaneseText) {
    gh::test::Harness h;
    // The scene's sprite name "demo/harbor" leads to this file, without the images folder and the
    // extension.
    WritePicture(h.contentDir() / "images/demo/harbor.png", 64);
    h.Write("scenes/Demo.json", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#1B2440"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Picture", "position": [0, 300, 0], "rect": {"size": [400, 400]},
         "components": [{"type": "Image", "sprite": "demo/harbor"}]},
        {"name": "Title", "position": [0, -100, 0], "rect": {"size": [1000, 160]},
         "components": [{"type": "Text", "text": "港町の夜 Glass Harbor", "fontSize": 80, "color": "#FFFFFF",
                         "alignment": "MiddleCenter"}]},
        {"name": "Dialog", "position": [0, -500, 0], "rect": {"size": [900, 400]},
         "components": [{"type": "Image", "color": "#F4EBD9"}], "children": [
          {"name": "Body", "rect": {"size": [820, 340]},
           "components": [{"type": "Text", "fontSize": 48, "color": "#1A1A1A", "lineSpacing": 1.2,
             "text": "灯台の鍵を<color=#2E6F7E>見つけた</color>。<size=64>扉</size>が開くかもしれない。"}]}]}
      ]}]})");
    h.Load("Demo");
    ASSERT_TRUE(gh::Renderer::InitHeadless());
    ASSERT_TRUE(gh::Renderer::SaveScreenshot(Shot("demo.png")));
    Surface shot = LoadPng(Shot("demo.png"));
    ASSERT_TRUE(shot);
    // The picture is centred at 960 + 300 = 1260 and drawn 400 wide, 6.25 times its file, so the
    // disc's radius is about 133. This point and the next, some 240 from the centre, are far from
    // the disc's edge, where scaling could blend the colours.
    EXPECT_EQ(PixelAt(shot.get(), 540, 1260), 0xF2B05Eu) << "the disc at the picture's centre";
    EXPECT_EQ(PixelAt(shot.get(), 360, 1100), 0x2E6F7Eu) << "the square's corner";
    EXPECT_EQ(PixelAt(shot.get(), 20, 20), 0x1B2440u) << "the camera's background";
    // The dialog spans x 90 to 990 and its text starts at 130, so x = 100 is bare paper.
    EXPECT_EQ(PixelAt(shot.get(), 100, 460), 0xF4EBD9u) << "the dialog paper";

    // The label's glyphs: white pixels inside the title's rectangle, none above it.
    auto whiteIn = [&](float x0, float y0, float x1, float y1) {
        int n = 0;
        for (float y = y0; y < y1; y += 1)
            for (float x = x0; x < x1; x += 1) n += PixelAt(shot.get(), x, y) == 0xFFFFFF;
        return n;
    };
    EXPECT_GT(whiteIn(40, 780, 1040, 940), 2000);
    // The strip lies between the title's top at 940 and the picture's bottom at 1060.
    EXPECT_EQ(whiteIn(40, 1000, 1040, 1050), 0);
}

}  // namespace
