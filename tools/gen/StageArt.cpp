/*
 * Draws a stage's pictures and synthesizes its sounds, saving them as files under one content
 * folder. A picture function opens a Painter of its own size, lays shapes from back to front and
 * returns whether the PNG was saved; a sound function builds up a Sound in the same way. Stroke,
 * Arc and Turned supply the geometry that the pictures share. The functions pass no state to one
 * another beyond constant colours, so the order of the assets is free, but the order of shapes
 * inside a picture matters because later ones cover earlier ones.
 */
#include "tools/gen/StageArt.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "tools/gen/Painter.h"
#include "tools/gen/SharedArt.h"
#include "tools/gen/Sound.h"

namespace gh::gen {

using namespace palette;

namespace {

namespace fs = std::filesystem;

// Colours of this stage beyond the palette.
constexpr Color kRope = kBrass;
// The signal colours are used by the lamps, the memo's dots and the locker's dots alike. Change
// them here rather than at a use, or the three stop matching.
constexpr Color kSignalGreen{0x5A / 255.f, 0xA8 / 255.f, 0x78 / 255.f};
constexpr Color kSignalBlue{0x5B / 255.f, 0x8F / 255.f, 0xD6 / 255.f};
// A true yellow: the memo calls this lamp 黄, and the amber of the palette reads as orange.
constexpr Color kSignalYellow{0xE8 / 255.f, 0xD0 / 255.f, 0x4A / 255.f};

// A round-capped line of `width` with the darker outline of every shape: drawn as a dark stroke
// with the fill stroke over it, so that overlapping parts join without seams.
void Stroke(Painter& p, const std::vector<Vec2>& points, float width, Color fill, float outline = 6) {
    // Stamps borderless circles along each segment. Neighbouring circles overlap heavily, so the
    // colour should be opaque; a translucent one would build up along the line. Writing `i + 1 <
    // size()` keeps an empty list from wrapping the unsigned size, and a list of no points or one
    // point draws nothing.
    auto pass = [&](float radius, Color c) {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            Vec2 a = points[i], b = points[i + 1];
            float length = std::hypot(b.x - a.x, b.y - a.y);
            // One circle about every 2 px: a 60 px segment takes 30 steps and 31 circles. The
            // minimum of 1 keeps `s / steps` from dividing by zero when two points are less than 2
            // px apart.
            int steps = std::max(1, static_cast<int>(length / 2));
            for (int s = 0; s <= steps; ++s) {
                float t = static_cast<float>(s) / steps;
                p.Circle(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, radius, c, c, 0);
            }
        }
    };
    // The dark pass runs over the whole line before the fill pass starts; outlining segment by
    // segment would leave dark rings at the joints. Width 30 with outline 6 gives radius 21, then
    // 15, so the line covers 42 px in all and its points need 21 px of room to the canvas edge. An
    // outline of 0 skips the dark pass.
    if (outline > 0) pass(width / 2 + outline, Darker(fill, 0.55f));
    pass(width / 2, fill);
}

// Points on a circular arc, angles in degrees (0 to the right, growing clockwise on screen).
std::vector<Vec2> Arc(float cx, float cy, float r, float from, float to, int steps = 40) {
    // Returns `steps + 1` points, both ends included, so `steps` must be at least 1. From 0 to 360
    // the last point falls on the first and closes the ring. As y grows downwards, 0 to 180 passes
    // below the centre, which HookShape uses for its bend.
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / steps) * std::numbers::pi_v<float> / 180;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

// A rectangle turned by `degrees` about its centre, as a polygon.
std::vector<Vec2> Turned(float cx, float cy, float w, float h, float degrees) {
    // A positive angle turns clockwise on screen, as in Arc, because y grows downwards.
    float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    std::vector<Vec2> out;
    // The corners go round the rectangle in order; swapping two would make the polygon cross
    // itself. The first entry names std::pair and so fixes the list's element type, and the bare
    // braces after it convert to that type.
    for (auto [x, y] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
        out.push_back({cx + x * c - y * s, cy + x * s + y * c});
    return out;
}

// Scatters `count` dots over the rectangle. The positions depend on nothing but `seed`, so a
// picture comes out the same on every run, and a new seed gives another sky.
void Stars(Painter& p, float x0, float y0, float w, float h, int count, unsigned seed) {
    for (int i = 0; i < count; ++i) {
        // A linear congruential step that relies on unsigned wrap-around; a signed seed would
        // overflow, which is undefined. The last three digits become a fraction from 0 to 0.999.
        // With 32-bit unsigned, seed 7 steps to 3429651764, so 764 gives 0.764, and the
        // lighthouse's first star gets x = 300 + 0.764 * 480 = 666.72.
        seed = seed * 1103515245u + 12345u;
        float x = x0 + static_cast<float>(seed % 1000) / 1000 * w;
        seed = seed * 1103515245u + 12345u;
        float y = y0 + static_cast<float>(seed % 1000) / 1000 * h;
        // The radius cycles through 2.5, 3.5 and 4.5. Just the centre is kept within the
        // rectangle, so a dot can stick out by up to 4.5 px.
        p.Circle(x, y, 2.5f + static_cast<float>(i % 3), WithAlpha(kPaper, 0.85f), kPaper, 0);
    }
}

// ---- item icons: one bold shape each, 320 x 320, shown at 140 in a cell and 440 in the detail.

bool Rope(const fs::path& file) {
    Painter p(320, 320);
    // The rings go from the outside in, 34 px apart with a 30 px fill. The middle ring's fill ends
    // at radius 93 and its outline at 99, over the outer fill that begins at 97, so a full 6 px
    // dark line parts the two coils.
    for (float r : {112.f, 78.f, 44.f}) Stroke(p, Arc(160, 168, r, 0, 360, 80), 30, kRope);
    // The loose end starts at x 272 = 160 + 112, on the outer ring at angle 0, so it seems to run
    // out of the coil.
    Stroke(p, {{272, 168}, {290, 240}, {262, 292}}, 30, kRope);
    for (float r : {112.f, 78.f}) Stroke(p, Arc(160, 168, r, 200, 240, 8), 6, Darker(kRope, 0.8f), 0);
    return p.SavePng(file);
}

// The coordinates belong to the hook's own layout; `at` scales them and then shifts them by (dx,
// dy), which lets Hook and HookRope share the shape. In Hook the eye at (170, 40) lands on (10 +
// 187, 20 + 44) = (197, 64). Stroke widths and radii are scaled by hand, while outline widths keep
// their defaults at any scale.
void HookShape(Painter& p, float dx, float dy, float scale) {
    auto at = [&](float x, float y) { return Vec2{dx + x * scale, dy + y * scale}; };
    // Shank, bend and point in one stroke, so that the outline runs round it without seams.
    std::vector<Vec2> hook = {at(170, 50)};
    for (Vec2 v : Arc(120, 190, 50, 0, 180, 36)) hook.push_back(at(v.x, v.y));
    hook.push_back(at(70, 160));
    Stroke(p, hook, 34 * scale, kSteel);
    p.Polygon({at(70, 112), at(98, 162), at(42, 162)}, kSteel, Darker(kSteel, 0.55f));
    p.Circle(at(170, 40).x, at(170, 40).y, 30 * scale, kSteel, Darker(kSteel, 0.55f));
    // The hole in the eye is dark paint, not transparency, so whatever was drawn beneath the hook
    // does not show through it.
    p.Circle(at(170, 40).x, at(170, 40).y, 12 * scale, Darker(kNavy, 0.9f), Darker(kSteel, 0.55f));
}

bool Hook(const fs::path& file) {
    Painter p(320, 320);
    HookShape(p, 10, 20, 1.1f);
    return p.SavePng(file);
}

bool HookRope(const fs::path& file) {
    Painter p(320, 320);
    for (float r : {70.f, 42.f}) Stroke(p, Arc(104, 214, r, 0, 360, 60), 26, kRope);
    // The rope is drawn before the hook and ends at (226, 46), close to where the eye lands,
    // (231.5, 34), so the eye covers most of its end and the two look tied. If the hook's offset
    // or scale changes, move this end as well.
    Stroke(p, {{174, 214}, {200, 130}, {226, 46}}, 26, kRope);
    HookShape(p, 70, -4, 0.95f);
    return p.SavePng(file);
}

bool Memo(const fs::path& file) {
    Painter p(320, 320);
    p.Polygon(Turned(160, 170, 220, 250, -6), kPaper, Darker(kPaper, 0.55f));
    // The lines of writing follow the paper's tilt: 44 px further down, a sheet turned by -6
    // degrees has moved right by 44 * tan 6 = 4.6 px. A new angle needs a new shift here.
    for (int i = 0; i < 3; ++i) {
        float y = 120 + i * 44.f;
        p.Polygon(Turned(158 + i * 4.6f, y, 150, 12, -6), WithAlpha(kInk, 0.75f), kInk, 0);
    }
    // The four signal colours, in the memo's order.
    Color order[] = {kSignalRed, kSignalGreen, kSignalBlue, kSignalYellow};
    // The row of dots climbs with the same tilt: 38 px to the right at 6 degrees is 4 px up.
    for (int i = 0; i < 4; ++i)
        p.Circle(104 + i * 38.f, 268 - i * 4.f, 13, order[i], Darker(order[i], 0.55f), 4);
    p.Circle(168, 56, 18, kSignalRed, Darker(kSignalRed, 0.55f));
    return p.SavePng(file);
}

bool OilCan(const fs::path& file) {
    Painter p(320, 320);
    Stroke(p, Arc(150, 140, 62, 190, 350, 30), 20, Darker(kTeal, 0.8f));
    // The spout's lower corners, (196, 190) and (226, 214), lie inside the body drawn next, which
    // hides the join.
    p.Polygon({{196, 190}, {292, 96}, {304, 110}, {226, 214}}, kAmber, Darker(kAmber, 0.55f));
    p.RoundedRect(64, 150, 170, 140, 26, Brighter(kTeal, 0.12f), Darker(kTeal, 0.55f));
    p.RoundedRect(100, 126, 98, 34, 10, kAmber, Darker(kAmber, 0.55f));
    p.RoundedRect(84, 196, 130, 22, 8, WithAlpha(kWhite, 0.25f), Brighter(kTeal, 0.12f), 0);
    p.Circle(300, 100, 10, kRope, Darker(kRope, 0.55f), 4);
    return p.SavePng(file);
}

bool Matches(const fs::path& file) {
    Painter p(320, 320);
    // The sticks come before the box so that it covers their lower ends, as if they stood in it.
    for (auto [x, a] : {std::pair{132.f, -14.f}, {176.f, 8.f}}) {
        p.Polygon(Turned(x, 124, 30, 170, a), kPaper, Darker(kPaper, 0.6f), 5);
        float head = a * std::numbers::pi_v<float> / 180;
        // The head sits at the stick's upper end, half its 170 px length from the centre along the
        // turned axis. For the left match, -14 degrees gives (132 - 20.6, 120 - 82.5), about (111,
        // 38).
        p.Circle(x + 85 * std::sin(head), 120 - 85 * std::cos(head), 19, kSignalRed,
                 Darker(kSignalRed, 0.55f));
    }
    p.RoundedRect(58, 168, 204, 120, 18, kAmber, Darker(kAmber, 0.55f));
    p.RoundedRect(58, 200, 204, 26, 0, Darker(kAmber, 0.7f), Darker(kAmber, 0.7f), 0);
    p.Circle(160, 213, 24, kNavy, Darker(kAmber, 0.55f), 5);
    p.Circle(160, 213, 9, kAmber, kAmber, 0);
    return p.SavePng(file);
}

// ---- room pictures

void Planks(Painter& p, float x0, float y0, float w, float h, float step, Color line) {
    // Draws the seams between planks, starting one step in so that none lies on the left edge. The
    // warehouse's step of 120 gives seams from 120 to 960, as 1080 is no longer below the width.
    // `step` must be positive or the loop does not end.
    for (float x = x0 + step; x < x0 + w; x += step) p.FillRect(x, y0, 6, h, line);
}

bool Warehouse(const fs::path& file) {
    Painter p(1080, 1920, kNavy);
    // The wall's planks run to y 1300 and the sack to 1270, but the floor drawn later begins at
    // 1260 and cuts both off cleanly. The floor must stay after them.
    Planks(p, 0, 0, 1080, 1300, 120, Darker(kNavy, 0.8f));
    p.FillRect(0, 300, 1080, 22, Darker(kSlate, 0.7f));  // beam
    p.FillRect(0, 1040, 1080, 16, Darker(kSlate, 0.7f));
    // A sack in the back, darker than anything that can be touched.
    p.RoundedRect(880, 1130, 170, 140, 50, Darker(kSlate, 0.85f), Darker(kSlate, 0.55f));
    // Shelf on the right wall.
    p.RoundedRect(740, 640, 300, 26, 8, kSlate, Darker(kSlate));
    // This box and the next both end at y 640, the top of the shelf (560 + 80 and 590 + 50), so
    // they stand on it; move them together with the shelf.
    p.RoundedRect(770, 560, 70, 80, 10, Darker(kSlate, 0.85f), Darker(kSlate, 0.55f));
    p.RoundedRect(860, 590, 120, 50, 10, Darker(kSlate, 0.85f), Darker(kSlate, 0.55f));
    // Floor.
    p.RoundedRect(-20, 1260, 1120, 700, 0, kSlate, Darker(kSlate), 6);
    for (int i = 0; i < 6; ++i) p.FillRect(0, 1330 + i * 70.f, 1080, 4, Darker(kSlate, 0.85f));
    // A lamp hanging from the beam, the room's only light.
    p.FillRect(538, 322, 4, 120, Darker(kSlate, 0.6f));
    // The glow goes on before the lamp's body, which keeps the body's own colour clear.
    p.Glow(540, 470, 240, WithAlpha(kAmber, 0.16f));
    p.RoundedRect(505, 440, 70, 56, 18, kAmber, Darker(kAmber, 0.55f));
    return p.SavePng(file);
}

bool Lighthouse(const fs::path& file) {
    Painter p(1080, 1920, Darker(kSlate, 0.8f));
    // Curved stone wall: rows of blocks.
    for (int row = 0; row < 13; ++row)
        for (int col = -1; col < 8; ++col) {
            // Odd rows shift by half a block, like brickwork. Column -1 then starts at -160 + 80 =
            // -80 and fills the half block at the left edge. A block of 152 x 84 in a cell of 160
            // x 92 leaves 8 px joints.
            float x = col * 160.f + (row % 2) * 80.f, y = 40 + row * 92.f;
            p.RoundedRect(x + 4, y + 4, 152, 84, 12, Darker(kSlate, 0.9f), Darker(kSlate, 0.65f), 4);
        }
    // The big round window onto the sea.
    p.Circle(540, 520, 330, Darker(kSlate, 0.6f), Darker(kSlate, 0.45f), 14);
    p.Circle(540, 520, 300, Darker(kNavy, 0.75f), Darker(kNavy, 0.6f), 0);
    Stars(p, 300, 260, 480, 220, 26, 7);
    p.Circle(650, 380, 46, kPaper, Darker(kPaper, 0.85f));
    p.Glow(650, 380, 150, WithAlpha(kPaper, 0.14f));
    // The sea: the part of the window below the horizon, 80 below its centre.
    float horizon = std::asin(80.f / 300.f) * 180 / std::numbers::pi_v<float>;
    // The angle is asin(80 / 300), about 15.5 degrees, so the arc runs under the centre from 15.5
    // to 164.5. Both ends lie at y 600, and the edge that closes the polygon is the level horizon.
    p.Polygon(Arc(540, 520, 300, horizon, 180 - horizon, 40), Darker(kTeal, 0.45f), Darker(kTeal, 0.45f), 0);
    for (int i = 0; i < 5; ++i)
        p.RoundedRect(330 + i * 90.f, 650 + (i % 2) * 50.f, 60, 8, 4, WithAlpha(kPaper, 0.5f), kPaper, 0);
    // The window bars follow the view so that they cross in front of moon and sea. They reach 20
    // px past the glass's radius of 300, so their ends rest on the frame.
    p.FillRect(530, 200, 20, 640, Darker(kSlate, 0.5f));
    p.FillRect(220, 510, 640, 20, Darker(kSlate, 0.5f));
    // Shelf for the oil can, on the left.
    p.RoundedRect(40, 1010, 300, 26, 8, kSlate, Darker(kSlate));
    p.RoundedRect(70, 940, 80, 70, 10, Darker(kSlate, 0.85f), Darker(kSlate, 0.55f));
    // Floor and the stair rail.
    p.RoundedRect(-20, 1300, 1120, 660, 0, Darker(kNavy, 0.95f), Darker(kNavy, 0.7f), 6);
    for (int i = 0; i < 6; ++i) p.FillRect(0, 1370 + i * 70.f, 1080, 4, Darker(kNavy, 0.8f));
    return p.SavePng(file);
}

bool CrateClosed(const fs::path& file) {
    Painter p(360, 300);
    p.RoundedRect(10, 20, 340, 270, 18, kTeal, Darker(kTeal, 0.55f));
    for (int i = 1; i < 4; ++i) p.FillRect(16, 20 + i * 67.f, 328, 6, Darker(kTeal, 0.7f));
    p.Polygon({{30, 40}, {60, 40}, {330, 262}, {300, 262}}, Brighter(kTeal, 0.06f), Darker(kTeal, 0.7f), 4);
    for (auto [x, y] : {std::pair{34.f, 44.f}, {326.f, 44.f}, {34.f, 266.f}, {326.f, 266.f}})
        p.Circle(x, y, 8, kAmber, Darker(kAmber, 0.55f), 3);
    return p.SavePng(file);
}

// Keeps CrateClosed's canvas, and the body has the same sides and the same bottom edge (90 + 200 =
// 20 + 270 = 290), so exchanging the pictures does not make the crate jump.
bool CrateOpen(const fs::path& file) {
    Painter p(360, 300);
    p.Polygon({{20, 90}, {60, 10}, {330, 10}, {340, 90}}, Darker(kTeal, 0.75f),
              Darker(kTeal, 0.5f));  // lid up
    p.RoundedRect(10, 90, 340, 200, 18, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(36, 108, 288, 70, 10, Darker(kNavy, 0.7f), Darker(kTeal, 0.5f), 4);  // inside
    p.FillRect(16, 220, 328, 6, Darker(kTeal, 0.7f));
    return p.SavePng(file);
}

// A lit lamp is what a press shows: the glass turns bright and glows past the housing.
bool SignalLamp(const fs::path& file, Color glass, bool lit = false) {
    Painter p(140, 190);
    // Drawn before the housing, which covers the middle, so the halo shows around its edges. The
    // radius of 70 is half the canvas width; a larger glow would be cut off at the sides.
    p.Glow(70, 100, 70, WithAlpha(glass, lit ? 0.9f : 0.15f));
    p.RoundedRect(44, 8, 52, 26, 10, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(18, 30, 104, 140, 24, Brighter(kTeal, 0.05f), Darker(kTeal, 0.55f));
    // Lit glass is slightly larger, and its second glow comes after the glass to make a white-hot
    // centre. The canvas and housing are the same in both states, so the pictures can be exchanged
    // in place.
    if (lit) {
        p.Circle(70, 100, 40, Brighter(glass, 0.3f), glass);
        p.Glow(70, 100, 30, WithAlpha(kWhite, 0.8f));
    } else {
        p.Circle(70, 100, 38, Darker(glass, 0.8f), Darker(glass, 0.45f));
    }
    p.Circle(58, 88, 10, WithAlpha(kWhite, 0.45f), kWhite, 0);
    p.RoundedRect(30, 166, 80, 18, 8, kTeal, Darker(kTeal, 0.55f));
    return p.SavePng(file);
}

bool SignalBoard(const fs::path& file) {
    Painter p(640, 260);
    p.RoundedRect(8, 8, 624, 244, 26, Darker(kSlate, 0.95f), Darker(kSlate, 0.6f));
    p.RoundedRect(28, 28, 584, 204, 18, Darker(kNavy, 0.9f), Darker(kSlate, 0.6f), 4);
    return p.SavePng(file);
}

// Both states share the canvas and the outer frame; the open one returns early with a dark inside
// and a shelf, and the rest draws the door.
bool Locker(const fs::path& file, bool open) {
    Painter p(280, 440);
    if (open) {
        p.RoundedRect(10, 10, 260, 420, 18, Darker(kSlate, 0.9f), Darker(kSlate, 0.55f));
        p.RoundedRect(30, 30, 220, 380, 10, Darker(kNavy, 0.7f), Darker(kSlate, 0.55f), 4);
        p.FillRect(30, 300, 220, 14, Darker(kSlate, 0.8f));
        return p.SavePng(file);
    }
    p.RoundedRect(10, 10, 260, 420, 18, kTeal, Darker(kTeal, 0.55f));
    for (int i = 0; i < 4; ++i)
        p.RoundedRect(60, 50 + i * 26.f, 160, 12, 6, Darker(kTeal, 0.7f), Darker(kTeal, 0.7f), 0);
    p.RoundedRect(206, 210, 26, 80, 10, kAmber, Darker(kAmber, 0.55f));
    // The four signal colours over the lock: the door belongs to the lamps.
    Color order[] = {kSignalRed, kSignalGreen, kSignalBlue, kSignalYellow};
    for (int i = 0; i < 4; ++i) p.Circle(80 + i * 40.f, 350, 13, order[i], Darker(order[i], 0.55f), 4);
    return p.SavePng(file);
}

bool NoticeBoard(const fs::path& file) {
    Painter p(320, 280);
    p.RoundedRect(10, 10, 300, 260, 20, kWood, Darker(kWood, 0.6f));
    p.RoundedRect(30, 30, 260, 220, 12, Darker(kWood, 0.8f), Darker(kWood, 0.6f), 4);
    p.Polygon(Turned(240, 200, 60, 70, 10), WithAlpha(kPaper, 0.6f), Darker(kPaper, 0.6f), 4);
    return p.SavePng(file);
}

// The notice board seen close: cork in its frame, pins, an old notice and a postcard pinned up; the
// memo and the words are the scene's.
bool NoticeCloseUp(const fs::path& file) {
    Painter p(860, 900);
    p.RoundedRect(10, 10, 840, 880, 40, kWood, Darker(kWood, 0.6f), 10);
    p.RoundedRect(50, 50, 760, 800, 20, Darker(kBrass, 0.62f), Darker(kWood, 0.6f), 6);
    // Specks in the cork, spread by multiplying and wrapping instead of by a random seed. For i =
    // 5, 865 % 720 = 145 and 485 % 760 = 485 give (215, 555). The ranges keep the specks within
    // the cork panel.
    for (int i = 0; i < 40; ++i) {
        float x = 70 + static_cast<float>((i * 173) % 720), y = 70 + static_cast<float>((i * 97) % 760);
        p.Circle(x, y, 3, Darker(kBrass, 0.52f), Darker(kBrass, 0.52f), 0);
    }
    // The shipping notice, yellowed, at the right.
    p.Polygon(Turned(600, 300, 300, 380, 4), WithAlpha(kInk, 0.3f), WithAlpha(kInk, 0.3f), 0);
    // The sheet lies 10 px up and left of the translucent ink shape just drawn, which is left
    // showing as its shadow.
    p.Polygon(Turned(590, 290, 300, 380, 4), Darker(kPaper, 0.92f), Darker(kPaper, 0.6f), 4);
    p.Polygon(Turned(590, 170, 260, 50, 4), kSignalRed, Darker(kSignalRed, 0.6f), 0);
    // A postcard of the lighthouse, lower left.
    p.Polygon(Turned(250, 640, 300, 200, -5), kPaper, Darker(kPaper, 0.6f), 4);
    p.Polygon(Turned(250, 630, 260, 150, -5), Darker(kNavy, 0.8f), Darker(kNavy, 0.6f), 0);
    p.Polygon({{238, 700}, {262, 702}, {258, 596}, {244, 594}}, kPaper, Darker(kPaper, 0.6f), 2);
    p.Glow(251, 588, 40, WithAlpha(kAmber, 0.8f));
    // The pins come last, over the paper. The first two hold the tops of the notice and the
    // postcard; the third is on bare cork.
    for (auto [x, y, c] :
         {std::tuple{590.f, 112.f, kSignalRed}, {250.f, 548.f, kTeal}, {220.f, 110.f, kAmber}})
        p.Circle(x, y, 14, c, Darker(c, 0.55f), 4);
    return p.SavePng(file);
}

bool Skylight(const fs::path& file) {
    Painter p(380, 240);
    p.RoundedRect(10, 10, 360, 220, 22, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(32, 32, 316, 176, 12, Darker(kNavy, 0.8f), Darker(kTeal, 0.55f), 4);
    Stars(p, 40, 40, 300, 160, 14, 3);
    p.FillRect(186, 32, 8, 176, Darker(kTeal, 0.7f));
    p.FillRect(32, 116, 316, 8, Darker(kTeal, 0.7f));
    return p.SavePng(file);
}

// From the skylight's sill down to just above the signal board, ending in a knot.
bool HangingRope(const fs::path& file) {
    Painter p(120, 340);
    std::vector<Vec2> line;
    // Seventeen points 18 px apart, swaying up to 10 px either side of x 60.
    for (int i = 0; i <= 16; ++i) line.push_back({60 + 10 * std::sin(i * 0.6f), 10 + i * 18.f});
    Stroke(p, line, 22, kRope);
    // The knots must lie on the rope, so they repeat its formula at points 5 and 10: `i * 5` in
    // the sine and 5 * 18 = 90 px in height. Changing the 0.6 or the 18 above means changing it
    // here and in the end knot too.
    for (int i = 1; i < 3; ++i)
        p.Circle(60 + 10 * std::sin(i * 5 * 0.6f), 10 + i * 90.f, 17, kRope, Darker(kRope, 0.55f), 5);
    p.Circle(60 + 10 * std::sin(16 * 0.6f), 308, 22, kRope, Darker(kRope, 0.55f), 5);
    return p.SavePng(file);
}

bool Plaque(const fs::path& file) {
    Painter p(460, 180);
    p.RoundedRect(10, 10, 440, 160, 24, kAmber, Darker(kAmber, 0.55f));
    p.RoundedRect(28, 28, 404, 124, 14, Darker(kAmber, 0.88f), Darker(kAmber, 0.7f), 4);
    for (auto [x, y] : {std::pair{40.f, 40.f}, {420.f, 40.f}, {40.f, 140.f}, {420.f, 140.f}})
        p.Circle(x, y, 7, Darker(kAmber, 0.6f), Darker(kAmber, 0.5f), 0);
    return p.SavePng(file);
}

bool Safe(const fs::path& file, bool open) {
    Painter p(320, 320);
    p.RoundedRect(10, 10, 300, 300, 26, Darker(kSlate, 0.9f), Darker(kSlate, 0.55f));
    if (open) {
        p.RoundedRect(34, 34, 252, 252, 14, Darker(kNavy, 0.7f), Darker(kSlate, 0.55f), 4);
        return p.SavePng(file);
    }
    p.RoundedRect(30, 30, 260, 260, 18, kTeal, Darker(kTeal, 0.55f));
    p.Circle(160, 150, 62, Brighter(kTeal, 0.08f), Darker(kTeal, 0.55f));
    // Eight marks 45 degrees apart, on a circle of 46 inside the dial's radius of 62.
    for (int i = 0; i < 8; ++i) {
        float a = i * std::numbers::pi_v<float> / 4;
        p.Circle(160 + 46 * std::cos(a), 150 + 46 * std::sin(a), 5, kPaper, kPaper, 0);
    }
    p.Circle(160, 150, 18, kAmber, Darker(kAmber, 0.55f), 4);
    p.RoundedRect(120, 236, 80, 22, 10, kAmber, Darker(kAmber, 0.55f), 4);
    return p.SavePng(file);
}

bool BigLamp(const fs::path& file, bool lit) {
    Painter p(520, 660);
    if (lit) {
        // Both glows lie behind the lamp, the wide amber one first and the paler core over it.
        // Radius 260 is half the canvas width, so the light just reaches the sides.
        p.Glow(260, 330, 260, WithAlpha(kAmber, 0.7f));
        p.Glow(260, 330, 140, WithAlpha(kPaper, 0.6f));
    }
    p.Polygon({{150, 70}, {370, 70}, {330, 20}, {190, 20}}, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(120, 70, 280, 40, 14, Brighter(kTeal, 0.06f), Darker(kTeal, 0.55f));
    p.RoundedRect(140, 110, 240, 380, 40, lit ? Brighter(kAmber, 0.08f) : Darker(kAmber, 0.4f),
                  Darker(kTeal, 0.55f));
    for (float x : {200.f, 260.f, 320.f})
        p.FillRect(x - 6, 116, 12, 368, WithAlpha(Darker(kTeal, 0.8f), 0.9f));
    // The flame is drawn over the bars and hides the middle one from y 244 to 356.
    if (lit) p.Circle(260, 300, 56, kPaper, kAmber, 6);
    p.RoundedRect(110, 490, 300, 50, 16, Brighter(kTeal, 0.06f), Darker(kTeal, 0.55f));
    p.RoundedRect(170, 540, 180, 100, 20, kTeal, Darker(kTeal, 0.55f));
    return p.SavePng(file);
}

bool Splash(const fs::path& file) {
    Painter p(1080, 1920, Darker(kNavy, 0.85f));
    Stars(p, 40, 60, 1000, 900, 70, 11);
    p.Circle(820, 300, 70, kPaper, Darker(kPaper, 0.85f));
    p.Glow(820, 300, 220, WithAlpha(kPaper, 0.12f));
    // The beam, the tower, the rock and the sea.
    p.Polygon({{420, 742}, {1080, 560}, {1080, 820}}, WithAlpha(kPaper, 0.14f), WithAlpha(kPaper, 0.14f), 0);
    p.Polygon({{380, 1360}, {470, 1360}, {450, 800}, {400, 800}}, kPaper, Darker(kPaper, 0.6f));
    for (float y : {900.f, 1040.f, 1180.f})
        p.Polygon({{392, y + 40}, {460, y + 40}, {458, y}, {394, y}}, kSignalRed, Darker(kSignalRed, 0.55f),
                  0);
    p.RoundedRect(380, 730, 90, 80, 16, kAmber, Darker(kAmber, 0.55f));
    p.Glow(425, 765, 150, WithAlpha(kAmber, 0.45f));
    p.RoundedRect(360, 700, 130, 36, 14, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(250, 1330, 360, 140, 60, Darker(kSlate, 0.9f), Darker(kSlate, 0.6f));
    // The sea covers the lowest 50 px of the rock, which ends at 1470, so the rock seems to rise
    // out of the water.
    p.FillRect(0, 1420, 1080, 500, Darker(kTeal, 0.5f));
    for (int i = 0; i < 9; ++i)
        p.RoundedRect(60 + (i * 137) % 960, 1480 + i * 46.f, 120, 8, 4, WithAlpha(kAmber, 0.45f), kAmber, 0);
    return p.SavePng(file);
}

// ---- the escape screens' windows and controls

bool Strip(const fs::path& file, int w, int h, Color fill, Color edge) {
    Painter p(w, h);
    // The rectangle is 20 px too large at the left, right and bottom, which pushes those edges off
    // the canvas. What remains is the top edge with the last 10 px of each corner's curve, for a
    // strip that spans the screen.
    p.RoundedRect(-20, 0, static_cast<float>(w) + 40, static_cast<float>(h) + 20, 30, fill, edge);
    return p.SavePng(file);
}

bool SelectMark(const fs::path& file) {
    Painter p(168, 168);
    // The fill has alpha 0, so the cell beneath stays visible. Size and corner radius equal those
    // of the cell cards, 168 x 168 and 26, and have to change with them.
    p.RoundedRect(0, 0, 168, 168, 26, WithAlpha(kAmber, 0), kAmber, 10);
    for (auto [x, y] : {std::pair{20.f, 20.f}, {148.f, 20.f}, {20.f, 148.f}, {148.f, 148.f}})
        p.Circle(x, y, 9, kAmber, Darker(kAmber, 0.6f), 3);
    return p.SavePng(file);
}

bool CloseButton(const fs::path& file) {
    Painter p(120, 120);
    p.Circle(60, 60, 56, kTeal, Darker(kTeal, 0.55f));
    p.Polygon(Turned(60, 60, 64, 14, 45), kWhite, kWhite, 0);
    p.Polygon(Turned(60, 60, 64, 14, -45), kWhite, kWhite, 0);
    return p.SavePng(file);
}

bool NextMark(const fs::path& file) {
    Painter p(60, 44);
    p.Polygon({{4, 4}, {56, 4}, {30, 40}}, kAmber, Darker(kAmber, 0.55f), 4);
    return p.SavePng(file);
}

// ---- sounds

// The sea below the lighthouse, looped under its music.
bool Sea(const fs::path& file) {
    // Eight seconds hold exactly two 4-second waves, which Surf needs for a loop without a seam.
    Sound s(8.0);
    s.Surf(0.5, 4.0);
    return s.Save(file);
}

// The hooked rope thrown up and catching: a rising swish, then a knock.
bool RopeToss(const fs::path& file) {
    Sound s(0.7);
    s.Noise(0, 0.35, 0.3, 4, 0.3);
    s.Glide(0, 0.35, 300, 700, 0.08, 4);
    // The knock starts at 0.38, just after the swish ends at 0.35, and is over at 0.63, inside the
    // 0.7 seconds of the sound.
    s.Tone(0.38, 0.25, 180.0, 0.3, 18);
    return s.Save(file);
}

// Oil poured into the lamp: a low wobbling glug.
bool Pour(const fs::path& file) {
    Sound s(0.9);
    // Four glugs start 0.18 s apart and last 0.16 s, leaving a short gap between them. Each is
    // lower than the one before: the first slides from 260 to 160 Hz, the last from 200 to 130 Hz,
    // ending at 0.7 s.
    for (int i = 0; i < 4; ++i) s.Glide(i * 0.18, 0.16, 260 - i * 20.0, 160 - i * 10.0, 0.22, 6);
    s.Noise(0, 0.8, 0.08, 3, 0.1);
    return s.Save(file);
}

}  // namespace

// Writes all the stage's assets under `content`/images and `content`/sounds and returns true if
// every one was saved. The stage's own drawing and sound functions are local to this source, so a
// new one has no effect until it gets a line here.
bool GenerateStageAssets(const fs::path& content) {
    fs::path images = content / "images", sounds = content / "sounds";
    // `&=` evaluates its right side even when `ok` is already false, so one failed file does not
    // stop the others from being written; `ok = ok && ...` would skip them. The result does not
    // tell which file failed.
    bool ok = true;
    ok &= Rope(images / "items/rope.png");
    ok &= Hook(images / "items/hook.png");
    ok &= HookRope(images / "items/hook_rope.png");
    ok &= Memo(images / "items/memo.png");
    ok &= OilCan(images / "items/oilcan.png");
    ok &= Matches(images / "items/matches.png");

    ok &= Warehouse(images / "rooms/warehouse.png");
    ok &= Lighthouse(images / "rooms/lighthouse.png");
    ok &= CrateClosed(images / "rooms/crate_closed.png");
    ok &= CrateOpen(images / "rooms/crate_open.png");
    ok &= SignalBoard(images / "rooms/signal_board.png");
    // Each lamp is made twice from one glass colour, dark here and lit below, so a new lamp needs
    // both lines.
    ok &= SignalLamp(images / "rooms/signal_red.png", kSignalRed);
    ok &= SignalLamp(images / "rooms/signal_green.png", kSignalGreen);
    ok &= SignalLamp(images / "rooms/signal_blue.png", kSignalBlue);
    ok &= SignalLamp(images / "rooms/signal_yellow.png", kSignalYellow);
    ok &= SignalLamp(images / "rooms/signal_red_lit.png", kSignalRed, true);
    ok &= SignalLamp(images / "rooms/signal_green_lit.png", kSignalGreen, true);
    ok &= SignalLamp(images / "rooms/signal_blue_lit.png", kSignalBlue, true);
    ok &= SignalLamp(images / "rooms/signal_yellow_lit.png", kSignalYellow, true);
    ok &= Locker(images / "rooms/locker_closed.png", false);
    ok &= Locker(images / "rooms/locker_open.png", true);
    ok &= NoticeBoard(images / "rooms/notice_board.png");
    ok &= NoticeCloseUp(images / "rooms/closeup_notice_board.png");
    ok &= Skylight(images / "rooms/skylight.png");
    ok &= HangingRope(images / "rooms/hanging_rope.png");
    ok &= Plaque(images / "rooms/plaque.png");
    ok &= Safe(images / "rooms/safe_closed.png", false);
    ok &= Safe(images / "rooms/safe_open.png", true);
    ok &= BigLamp(images / "rooms/big_lamp_off.png", false);
    ok &= BigLamp(images / "rooms/big_lamp_on.png", true);
    ok &= Splash(images / "splash/harbour.png");

    ok &= Strip(images / "escape/item_strip.png", 1080, 300, Darker(kNavy, 0.8f), Darker(kSlate, 0.9f));
    ok &= Strip(images / "escape/bar.png", 1080, 170, Darker(kNavy, 0.8f), Darker(kSlate, 0.9f));
    ok &= Card(images / "escape/bar_enable.png", 300, 104, 26, kSlate, kAmber);
    ok &= Card(images / "escape/bar_disable.png", 300, 104, 26, kTeal, Darker(kTeal, 0.55f));
    ok &= Card(images / "escape/cell.png", 168, 168, 26, kSlate, Darker(kSlate, 0.6f));
    ok &= Card(images / "escape/cell_empty.png", 168, 168, 26, Darker(kNavy, 0.9f), Darker(kSlate, 0.75f));
    ok &= SelectMark(images / "escape/select.png");
    ok &= Card(images / "escape/detail_card.png", 860, 1000, 36, kPaper, Darker(kPaper, 0.55f));
    ok &= Card(images / "escape/message.png", 1000, 290, 32, kPaper, Darker(kPaper, 0.55f));
    ok &= Card(images / "escape/composit.png", 980, 460, 36, kPaper, kAmber);
    ok &= CloseButton(images / "escape/close.png");
    ok &= NextMark(images / "escape/next.png");

    ok &= Chime(sounds / "se/discover.ogg", {1046.5, 1568.0}, 0.09, 0.3);
    ok &= Chime(sounds / "se/cancel.ogg", {784.0, 523.25}, 0.08, 0.25);
    ok &= Chime(sounds / "se/unlock.ogg", {523.25, 659.25, 783.99, 1046.5}, 0.08, 0.28);
    ok &= Chime(sounds / "se/wrong.ogg", {196.0, 185.0}, 0.12, 0.35);
    // Each lamp has its own pitch, rising in the memo's order of red, green, blue, yellow: E5, G5,
    // A5, C6.
    ok &= Chime(sounds / "se/signal_red.ogg", {659.25}, 0.1, 0.3);
    ok &= Chime(sounds / "se/signal_green.ogg", {783.99}, 0.1, 0.3);
    ok &= Chime(sounds / "se/signal_blue.ogg", {880.0}, 0.1, 0.3);
    ok &= Chime(sounds / "se/signal_yellow.ogg", {1046.5}, 0.1, 0.3);
    // The extension chooses the format in Sound::Save: this one is written as 16-bit PCM, the .ogg
    // names as Vorbis.
    ok &= Sea(sounds / "ambient/sea.wav");
    ok &= RopeToss(sounds / "se/rope.ogg");
    ok &= Pour(sounds / "se/pour.ogg");
    return ok;
}

}  // namespace gh::gen
