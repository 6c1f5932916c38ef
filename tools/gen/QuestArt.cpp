#include "tools/gen/QuestArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/gen/Painter.h"
#include "tools/gen/PierArt.h"
#include "tools/gen/SharedArt.h"

namespace gh::gen {

using namespace palette;

namespace {

namespace fs = std::filesystem;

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
    ok &= GeneratePierAssets(content);
    // A close-up opening: a soft rising pair of notes. The beam's answer: a bright held chord.
    ok &= Chime(sounds / "se/zoom.wav", {659.25, 987.77}, 0.05, 0.16, 0.25, 12);
    ok &= Chime(sounds / "se/beam.wav", {523.25, 659.25, 783.99, 1046.5, 1318.5}, 0.12, 0.2, 1.4, 2.5);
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
