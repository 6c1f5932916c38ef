#include "tools/gen/QuestArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/gen/Painter.h"
#include "tools/gen/SharedArt.h"

namespace gh::gen {

using namespace palette;

namespace {

namespace fs = std::filesystem;

constexpr Color kFog{0xC8 / 255.f, 0xD2 / 255.f, 0xDC / 255.f};

std::vector<Vec2> Turned(float cx, float cy, float w, float h, float degrees, float pivotY = 0) {
    float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    std::vector<Vec2> out;
    for (auto [x, y] :
         {std::pair{-w / 2, -h + pivotY}, {w / 2, -h + pivotY}, {w / 2, pivotY}, {-w / 2, pivotY}})
        out.push_back({cx + x * c - y * s, cy + x * s + y * c});
    return out;
}

void Stars(Painter& p, float x0, float y0, float w, float h, int count, unsigned seed) {
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        float x = x0 + static_cast<float>((seed >> 8) % 1000) / 1000 * w;
        seed = seed * 1103515245u + 12345u;
        float y = y0 + static_cast<float>((seed >> 8) % 1000) / 1000 * h;
        p.Circle(x, y, 2.5f + static_cast<float>(i % 3), WithAlpha(kPaper, 0.7f), kPaper, 0);
    }
}

// ---- quest 2: the foggy pier

bool Pier(const fs::path& file) {
    Painter p(1080, 1920, Darker(kNavy, 0.85f));
    Stars(p, 0, 0, 1080, 500, 30, 5);
    // Warehouses across the water, dim through the fog.
    for (int i = 0; i < 6; ++i) {
        float x = i * 190.f - 40, h = 260 + (i % 3) * 70.f;
        p.RoundedRect(x, 720 - h, 170, h + 10, 8, Darker(kSlate, 0.8f), Darker(kSlate, 0.6f), 5);
        p.Polygon({{x - 10, 724 - h}, {x + 180, 724 - h}, {x + 85, 660 - h}}, Darker(kNavy, 0.9f),
                  Darker(kNavy, 0.7f), 5);
    }
    p.FillRect(0, 720, 1080, 1200, Darker(kTeal, 0.45f));
    for (int i = 0; i < 12; ++i)
        p.RoundedRect(40 + (i * 173) % 1000, 760 + i * 38.f, 90, 8, 4, WithAlpha(kFog, 0.35f), kFog, 0);
    // The pier: planks running towards the viewer, posts on either side.
    p.Polygon({{360, 900}, {720, 900}, {1000, 1920}, {80, 1920}}, kWood, Darker(kWood, 0.6f));
    for (int i = 0; i < 12; ++i) {
        float t = i / 12.f, y = 900 + t * t * 1020;
        float half = 180 + (y - 900) * 0.45f;
        p.FillRect(540 - half, y, half * 2, 5, Darker(kWood, 0.75f));
    }
    for (auto [x, y, s] :
         {std::tuple{330.f, 880.f, 0.6f}, {750.f, 880.f, 0.6f}, {150.f, 1300.f, 1.f}, {930.f, 1300.f, 1.f}})
        p.RoundedRect(x - 22 * s, y - 120 * s, 44 * s, 160 * s, 12 * s, Darker(kWood, 0.8f),
                      Darker(kWood, 0.55f), 6 * s);
    return p.SavePng(file);
}

bool FogBand(const fs::path& file) {
    Painter p(1400, 420);
    for (int i = 0; i < 9; ++i)
        p.RoundedRect(-100 + i * 170.f, 80 + (i % 3) * 60.f, 380, 200, 100, WithAlpha(kFog, 0.12f),
                      WithAlpha(kFog, 0.12f), 0);
    return p.SavePng(file);
}

bool FogHorn(const fs::path& file) {
    Painter p(300, 340);
    p.RoundedRect(130, 150, 40, 180, 12, Darker(kWood, 0.8f), Darker(kWood, 0.55f));
    p.Polygon({{60, 60}, {250, 20}, {250, 180}, {60, 140}}, kBrass, Darker(kBrass, 0.55f));
    p.RoundedRect(30, 70, 60, 60, 18, Brighter(kBrass, 0.1f), Darker(kBrass, 0.55f));
    p.RoundedRect(238, 10, 26, 180, 12, Darker(kBrass, 0.8f), Darker(kBrass, 0.5f));
    return p.SavePng(file);
}

bool ChainedBox(const fs::path& file, bool open) {
    Painter p(340, 300);
    if (open) {
        p.RoundedRect(20, 120, 300, 170, 14, Brighter(kTeal, 0.08f), Darker(kTeal, 0.55f));
        p.RoundedRect(40, 140, 260, 60, 10, Darker(kNavy, 0.8f), Darker(kNavy, 0.6f), 4);
        p.Polygon({{20, 120}, {320, 120}, {290, 30}, {50, 30}}, kTeal, Darker(kTeal, 0.55f));
    } else {
        p.RoundedRect(20, 80, 300, 210, 14, Brighter(kTeal, 0.08f), Darker(kTeal, 0.55f));
        p.FillRect(20, 150, 300, 8, Darker(kTeal, 0.6f));
        for (int i = 0; i < 7; ++i)
            p.RoundedRect(30 + i * 42.f, 170, 36, 22, 10, WithAlpha(kSteel, 0), kSteel, 6);
        p.RoundedRect(140, 190, 60, 70, 12, kBrass, Darker(kBrass, 0.55f));
        p.Circle(170, 218, 8, Darker(kNavy, 0.8f), Darker(kNavy, 0.8f), 0);
    }
    return p.SavePng(file);
}

bool Boat(const fs::path& file) {
    Painter p(560, 280);
    p.Polygon({{20, 110}, {540, 110}, {460, 250}, {100, 250}}, Brighter(kWood, 0.1f), Darker(kWood, 0.55f));
    p.FillRect(60, 150, 440, 8, Darker(kWood, 0.7f));
    p.RoundedRect(250, 20, 14, 100, 6, Darker(kWood, 0.7f), Darker(kWood, 0.5f), 4);
    p.Polygon({{270, 26}, {390, 96}, {270, 96}}, kPaper, Darker(kPaper, 0.6f), 4);
    return p.SavePng(file);
}

bool Lantern(const fs::path& file, bool lit) {
    Painter p(320, 320);
    if (lit) p.Glow(160, 180, 150, WithAlpha(kAmber, 0.5f));
    p.RoundedRect(118, 30, 84, 40, 18, WithAlpha(kSteel, 0), kSteel, 10);
    p.RoundedRect(96, 70, 128, 30, 10, Darker(kSteel, 0.8f), Darker(kSteel, 0.5f));
    p.RoundedRect(104, 100, 112, 150, 24, lit ? kAmber : WithAlpha(kPaper, 0.5f), Darker(kSteel, 0.6f), 8);
    p.RoundedRect(96, 250, 128, 34, 10, Darker(kSteel, 0.8f), Darker(kSteel, 0.5f));
    if (lit) p.Circle(160, 180, 22, kPaper, kPaper, 0);
    return p.SavePng(file);
}

// ---- quest 3: the clock tower

bool ClockTower(const fs::path& file) {
    Painter p(1080, 1920, Darker(kSlate, 0.75f));
    for (int row = 0; row < 16; ++row)
        for (int col = -1; col < 8; ++col) {
            float x = col * 150.f + (row % 2) * 75.f, y = 20 + row * 84.f;
            p.RoundedRect(x + 4, y + 4, 142, 76, 10, Darker(kSlate, 0.85f), Darker(kSlate, 0.6f), 4);
        }
    // The great bell in the arch at the top, the clock face below it.
    p.RoundedRect(300, 60, 480, 420, 200, Darker(kNavy, 0.8f), Darker(kSlate, 0.5f), 14);
    Stars(p, 330, 90, 420, 160, 14, 9);
    p.Polygon({{430, 170}, {650, 170}, {700, 420}, {380, 420}}, kBrass, Darker(kBrass, 0.55f));
    p.Circle(540, 178, 50, kBrass, Darker(kBrass, 0.55f));
    p.RoundedRect(360, 410, 360, 36, 14, Darker(kBrass, 0.85f), Darker(kBrass, 0.55f));
    p.Circle(540, 840, 300, kPaper, Darker(kPaper, 0.55f), 14);
    p.Circle(540, 840, 268, WithAlpha(kPaper, 0), WithAlpha(kInk, 0.35f), 4);
    for (int i = 0; i < 12; ++i) {
        float a = i * 30 * std::numbers::pi_v<float> / 180;
        float x = 540 + 240 * std::sin(a), y = 840 - 240 * std::cos(a);
        p.Circle(x, y, i % 3 == 0 ? 16 : 9, kInk, kInk, 0);
    }
    // Floor and beams.
    p.RoundedRect(-20, 1420, 1120, 560, 0, kSlate, Darker(kSlate), 6);
    for (int i = 0; i < 7; ++i) p.FillRect(0, 1480 + i * 66.f, 1080, 4, Darker(kSlate, 0.85f));
    p.FillRect(0, 1400, 1080, 24, Darker(kWood, 0.7f));
    return p.SavePng(file);
}

// The clock's hour hand, pointing at `hour` (0 to 11), on a clear square laid over the face.
bool Hand(const fs::path& file, int hour) {
    Painter p(520, 520);
    p.Polygon(Turned(260, 260, 34, 190, hour * 30.f, 20), kNavy, Darker(kNavy, 0.6f), 5);
    p.Polygon(Turned(260, 260, 16, 240, hour * 30.f + 180, 0), WithAlpha(kInk, 0), WithAlpha(kInk, 0), 0);
    p.Circle(260, 260, 26, kBrass, Darker(kBrass, 0.55f));
    return p.SavePng(file);
}

bool GearDoor(const fs::path& file, bool open) {
    Painter p(260, 260);
    p.RoundedRect(10, 10, 240, 240, 20, Darker(kWood, 0.8f), Darker(kWood, 0.55f));
    if (open) {
        p.RoundedRect(30, 30, 200, 200, 14, Darker(kNavy, 0.7f), Darker(kNavy, 0.55f), 4);
    } else {
        p.RoundedRect(30, 30, 200, 200, 14, Brighter(kTeal, 0.05f), Darker(kTeal, 0.55f));
        p.Circle(200, 130, 14, kBrass, Darker(kBrass, 0.55f), 4);
        for (int i = 0; i < 4; ++i)
            p.Circle(60 + i * 40.f, 66, 8, Darker(kTeal, 0.6f), Darker(kTeal, 0.6f), 0);
    }
    return p.SavePng(file);
}

void GearShape(Painter& p, float cx, float cy, float r, Color c) {
    for (int i = 0; i < 10; ++i)
        p.Polygon(Turned(cx, cy, r * 0.32f, r * 1.22f, i * 36.f, 0), c, Darker(c, 0.55f), 5);
    p.Circle(cx, cy, r, c, Darker(c, 0.55f));
    p.Circle(cx, cy, r * 0.35f, Darker(kNavy, 0.8f), Darker(c, 0.55f), 5);
}

bool Gear(const fs::path& file) {
    Painter p(320, 320);
    GearShape(p, 160, 160, 100, kBrass);
    return p.SavePng(file);
}

bool BellMachine(const fs::path& file, bool fitted) {
    Painter p(420, 340);
    p.RoundedRect(20, 60, 380, 260, 26, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(50, 90, 320, 200, 18, Darker(kTeal, 0.7f), Darker(kTeal, 0.5f), 4);
    GearShape(p, 130, 190, 58, Darker(kSteel, 0.85f));
    if (fitted)
        GearShape(p, 280, 190, 58, kBrass);
    else
        p.Circle(280, 190, 40, WithAlpha(kPaper, 0), WithAlpha(kAmber, 0.9f), 6);
    p.RoundedRect(180, 10, 60, 70, 14, kBrass, Darker(kBrass, 0.55f));
    return p.SavePng(file);
}

}  // namespace

bool GenerateQuestAssets(const fs::path& content) {
    fs::path images = content / "images", sounds = content / "sounds";
    fs::create_directories(images / "rooms");
    bool ok = true;
    ok &= Pier(images / "rooms/pier.png");
    ok &= FogBand(images / "rooms/fog.png");
    ok &= FogHorn(images / "rooms/foghorn.png");
    ok &= ChainedBox(images / "rooms/keeper_box_closed.png", false);
    ok &= ChainedBox(images / "rooms/keeper_box_open.png", true);
    ok &= Boat(images / "rooms/boat.png");
    ok &= Lantern(images / "items/lantern.png", true);
    ok &= ClockTower(images / "rooms/clock_tower.png");
    for (int hour : {0, 3, 6, 9}) ok &= Hand(images / ("rooms/hand_" + std::to_string(hour) + ".png"), hour);
    ok &= GearDoor(images / "rooms/gear_door_closed.png", false);
    ok &= GearDoor(images / "rooms/gear_door_open.png", true);
    ok &= Gear(images / "items/gear.png");
    ok &= BellMachine(images / "rooms/bell_machine.png", false);
    ok &= BellMachine(images / "rooms/bell_machine_fitted.png", true);
    ok &= Chime(sounds / "se/foghorn.wav", {110.0}, 0.1, 0.45, 1.2, 3);
    ok &= Chime(sounds / "se/great_bell.wav", {392.0, 392.0, 392.0}, 0.9, 0.4, 1.6, 3);
    return ok;
}

}  // namespace gh::gen
