#include "tools/gen/ShopArt.h"

#include <cmath>
#include <numbers>
#include <system_error>
#include <vector>

#include "tools/gen/Painter.h"

namespace gh::gen {

using namespace palette;

namespace {

namespace fs = std::filesystem;

constexpr Color kGem{0x6F / 255.f, 0xC6 / 255.f, 0xD3 / 255.f};

bool Save(const Painter& p, const fs::path& file) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return p.SavePng(file);
}

unsigned Next(unsigned& seed) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % 1000;
}

// One cut gem, point down, `s` its width; the facet on its crown catches the lamp light.
void Gem(Painter& p, float cx, float cy, float s, Color body = kGem) {
    const float h = s * 0.84f;
    p.Polygon({{cx, cy + h / 2},
               {cx - s / 2, cy - h / 8},
               {cx - s * 0.3f, cy - h / 2},
               {cx + s * 0.3f, cy - h / 2},
               {cx + s / 2, cy - h / 8}},
              body, Darker(body, 0.5f), std::max(3.f, s / 22));
    p.Polygon({{cx, cy + h * 0.42f}, {cx - s * 0.2f, cy - h / 8}, {cx + s * 0.2f, cy - h / 8}},
              Brighter(body, 0.22f), Brighter(body, 0.22f), 0);
    p.Polygon(
        {{cx - s * 0.24f, cy - h * 0.42f}, {cx - s * 0.06f, cy - h * 0.42f}, {cx - s * 0.16f, cy - h * 0.2f}},
        WithAlpha(kWhite, 0.8f), kWhite, 0);
}

// The shop counter by the harbour: planked wall, a round window on the sea with the lighthouse,
// a lamp over shelves of gem jars, and the counter at the foot where the rows do not reach.
bool Backdrop(const fs::path& file) {
    Painter p(1080, 1920, kNavy);
    for (float x = 90; x < 1080; x += 150) p.FillRect(x, 0, 6, 1560, Darker(kNavy, 0.8f));
    // The window, high on the wall, above the header's reach and under the rows' top.
    const float wx = 540, wy = 330, wr = 170;
    p.Circle(wx, wy, wr + 22, Darker(kSlate, 0.75f), Darker(kSlate, 0.5f), 12);
    p.Circle(wx, wy, wr, Darker(kNavy, 0.7f), Darker(kNavy, 0.7f), 0);
    unsigned seed = 7;
    for (int i = 0; i < 26; ++i) {
        float a = static_cast<float>(Next(seed)) / 1000 * 2 * std::numbers::pi_v<float>;
        float r = std::sqrt(static_cast<float>(Next(seed)) / 1000) * (wr - 20);
        float y = wy + std::sin(a) * r;
        if (y > wy + 60) continue;
        p.Circle(wx + std::cos(a) * r, y, 2.5f + i % 3, WithAlpha(kPaper, 0.85f), kPaper, 0);
    }
    p.Polygon({{wx - wr + 10, wy + 70},
               {wx + wr - 10, wy + 70},
               {wx + wr - 40, wy + 120},
               {wx - wr + 40, wy + 120}},
              Darker(kTeal, 0.6f), Darker(kTeal, 0.6f), 0);
    p.FillRect(wx - 120, wy + 100, 240, 60, Darker(kTeal, 0.45f));
    p.Polygon({{wx + 70, wy + 78}, {wx + 82, wy + 78}, {wx + 80, wy - 10}, {wx + 72, wy - 10}}, kPaper,
              Darker(kPaper, 0.6f), 3);
    p.Glow(wx + 76, wy - 16, 60, WithAlpha(kAmber, 0.5f));
    p.Circle(wx + 76, wy - 16, 9, kAmber, Darker(kAmber, 0.6f), 3);
    p.FillRect(wx - 4, wy - wr, 8, wr * 2, Darker(kSlate, 0.6f));
    p.FillRect(wx - wr, wy - 4, wr * 2, 8, Darker(kSlate, 0.6f));
    // Shelves with gem jars on both sides of the window.
    for (float side : {-1.f, 1.f}) {
        float sx = side < 0 ? 40 : 800;
        for (int row = 0; row < 2; ++row) {
            float sy = 250 + row * 190.f;
            p.RoundedRect(sx, sy + 120, 240, 22, 8, kWood, Darker(kWood, 0.55f));
            for (int j = 0; j < 3; ++j) {
                float jx = sx + 42 + j * 78.f, jy = sy + 60;
                p.RoundedRect(jx - 30, jy - 52, 60, 112, 20, WithAlpha(kPaper, 0.18f),
                              WithAlpha(kPaper, 0.55f), 4);
                p.RoundedRect(jx - 22, jy - 64, 44, 16, 6, kTeal, Darker(kTeal, 0.55f), 3);
                Gem(p, jx, jy + 24, 34, (j + row) % 2 ? kGem : Brighter(kTeal, 0.25f));
            }
        }
    }
    // The lamp hanging over the counter, and its light on the wall.
    p.Glow(540, 1580, 420, WithAlpha(kAmber, 0.16f));
    // The counter.
    p.FillRect(0, 1560, 1080, 360, Darker(kWood, 0.85f));
    p.RoundedRect(-20, 1530, 1120, 60, 14, kWood, Darker(kWood, 0.55f));
    // Four drawer fronts, all inside the screen.
    for (float x = 70; x + 180 <= 1080; x += 260)
        p.RoundedRect(x, 1640, 180, 220, 16, Darker(kWood, 0.75f), Darker(kWood, 0.55f), 5);
    return Save(p, file);
}

// A row of the shop: a paper card with a teal inner line.
bool RowCard(const fs::path& file) {
    const int w = 920, h = 260;
    Painter p(w, h);
    p.RoundedRect(0, 0, w, h, 36, kPaper, Darker(kPaper, 0.55f));
    p.RoundedRect(18, 18, w - 36.f, h - 36.f, 24, WithAlpha(kPaper, 0), WithAlpha(kTeal, 0.45f), 4);
    p.Circle(150, h / 2.f, 104, Darker(kPaper, 0.93f), Darker(kPaper, 0.8f), 4);
    return Save(p, file);
}

// The packs: one gem, a pouch of three, a chest of many.
bool PackSmall(const fs::path& file) {
    Painter p(200, 200);
    p.Glow(100, 100, 90, WithAlpha(kAmber, 0.3f));
    Gem(p, 100, 104, 120);
    return Save(p, file);
}

bool PackMedium(const fs::path& file) {
    Painter p(200, 200);
    p.Glow(100, 110, 95, WithAlpha(kAmber, 0.3f));
    Gem(p, 62, 124, 78, Brighter(kTeal, 0.25f));
    Gem(p, 138, 124, 78, Brighter(kTeal, 0.25f));
    Gem(p, 100, 84, 92);
    return Save(p, file);
}

bool PackLarge(const fs::path& file) {
    Painter p(200, 200);
    p.Glow(100, 90, 100, WithAlpha(kAmber, 0.35f));
    // The chest's open lid behind, its gems heaped over the rim, then the chest's front.
    p.RoundedRect(24, 30, 152, 62, 18, kWood, Darker(kWood, 0.5f));
    unsigned seed = 3;
    for (int i = 0; i < 7; ++i) {
        float x = 46 + static_cast<float>(Next(seed)) / 1000 * 108;
        float y = 92 + static_cast<float>(Next(seed)) / 1000 * 22;
        Gem(p, x, y, 44, i % 2 ? kGem : Brighter(kTeal, 0.25f));
    }
    p.RoundedRect(20, 112, 160, 72, 14, Brighter(kWood, 0.06f), Darker(kWood, 0.5f));
    p.RoundedRect(20, 112, 160, 18, 6, kAmber, Darker(kAmber, 0.55f), 4);
    p.RoundedRect(88, 126, 24, 30, 6, kAmber, Darker(kAmber, 0.55f), 4);
    return Save(p, file);
}

// The price on a teal button; the amber rim marks it as the thing to press.
bool PriceButton(const fs::path& file) {
    Painter p(300, 120);
    p.RoundedRect(0, 0, 300, 120, 56, kTeal, Darker(kTeal, 0.5f));
    p.RoundedRect(14, 10, 272, 40, 20, WithAlpha(kWhite, 0.14f), WithAlpha(kWhite, 0), 0);
    return Save(p, file);
}

// A panel for the waits (connecting to the store, a purchase in progress).
bool WaitPanel(const fs::path& file) {
    Painter p(760, 380);
    p.RoundedRect(0, 0, 760, 380, 44, kPaper, Darker(kPaper, 0.55f));
    p.RoundedRect(22, 22, 716, 336, 30, WithAlpha(kPaper, 0), WithAlpha(kAmber, 0.6f), 4);
    return Save(p, file);
}

// The header's back arrow and the small buttons under the rows.
bool BackButton(const fs::path& file) {
    Painter p(120, 120);
    p.Circle(60, 60, 56, kSlate, Darker(kSlate, 0.55f));
    p.Polygon({{34, 60}, {70, 28}, {70, 92}}, kPaper, Darker(kPaper, 0.6f), 0);
    p.RoundedRect(62, 50, 30, 20, 6, kPaper, kPaper, 0);
    return Save(p, file);
}

bool SmallButton(const fs::path& file) {
    Painter p(440, 110);
    p.RoundedRect(0, 0, 440, 110, 52, kSlate, Darker(kSlate, 0.55f));
    p.RoundedRect(10, 8, 420, 94, 46, WithAlpha(kSlate, 0), WithAlpha(kTeal, 0.8f), 4);
    return Save(p, file);
}

bool Star(const fs::path& file) {
    Painter p(64, 64);
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float a = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        float r = i % 2 ? 12 : 30;
        points.push_back({32 + std::cos(a) * r, 33 + std::sin(a) * r});
    }
    // The star is concave: drawn as its five tips over a pentagon.
    for (int i = 0; i < 10; i += 2)
        p.Polygon({points[i], points[(i + 1) % 10], points[(i + 9) % 10]}, kAmber, kAmber, 0);
    std::vector<Vec2> core;
    for (int i = 1; i < 10; i += 2) core.push_back(points[i]);
    p.Polygon(core, kAmber, kAmber, 0);
    return Save(p, file);
}

// The lamp's light, laid over the backdrop and breathing slowly.
bool LampGlow(const fs::path& file) {
    Painter p(400, 400);
    p.Glow(200, 200, 200, WithAlpha(kAmber, 0.55f));
    p.Circle(200, 200, 26, kAmber, Darker(kAmber, 0.6f), 5);
    p.RoundedRect(194, 0, 12, 176, 6, Darker(kSlate, 0.7f), Darker(kSlate, 0.5f), 0);
    return Save(p, file);
}

}  // namespace

bool GenerateShopAssets(const fs::path& content) {
    const fs::path images = content / "images" / "shop";
    bool ok = Backdrop(images / "backdrop.png");
    ok &= RowCard(images / "row_card.png");
    ok &= PackSmall(images / "pack_100.png");
    ok &= PackMedium(images / "pack_300.png");
    ok &= PackLarge(images / "pack_1200.png");
    ok &= PriceButton(images / "price_button.png");
    ok &= WaitPanel(images / "wait_panel.png");
    ok &= BackButton(images / "back.png");
    ok &= SmallButton(images / "small_button.png");
    ok &= Star(images / "star.png");
    ok &= LampGlow(images / "lamp.png");
    return ok;
}

}  // namespace gh::gen
