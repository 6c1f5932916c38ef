/*
 * Paints the pictures of the pier, the hut and their close-ups, along with a few items and sound
 * effects, and writes them below the content folder. Each picture function fills a Painter of
 * fixed size from back to front and returns the result of SavePng; the sound functions build a
 * Sound and save it likewise. Things with several states take a flag or number and keep one canvas
 * size for all of them. GeneratePierAssets runs the lot and joins the results. The functions share
 * only constants and drawing helpers, but some positions agree between pictures and must be
 * changed together.
 */
#include "tools/gen/PierArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "tools/gen/Painter.h"
#include "tools/gen/QuestShapes.h"
#include "tools/gen/SharedArt.h"
#include "tools/gen/Sound.h"

namespace gh::gen {

using namespace palette;
using namespace quest;

namespace {

namespace fs = std::filesystem;

constexpr Color kRust{0x8C / 255.f, 0x4A / 255.f, 0x36 / 255.f};
// Not constexpr, because Darker is an ordinary function. Its input kNavy is a compile-time
// constant, so the order in which source files initialise their globals does not matter.
const Color kNight = Darker(kNavy, 0.85f);

// ---- the pier

void Sky(Painter& p, float h) {
    // Twelve bands, each a step brighter, stand in for a gradient down to the horizon. Each is a
    // pixel taller than its share, so that no seam shows between them; for a height of 720 the
    // bands start 60 apart and are 61 tall. The last one therefore ends a pixel below h, where
    // Pier's water covers it.
    for (int i = 0; i < 12; ++i)
        p.FillRect(0, h * i / 12, static_cast<float>(p.width()), h / 12 + 1,
                   Brighter(kNight, 0.012f * static_cast<float>(i)));
}

// The lighthouse Minato lit, across the water on its point: its lamp burns.
void FarLighthouse(Painter& p, float x, float base, float scale) {
    // Offsets grow with the scale around (x, base), the foot of the tower, but the outline widths
    // of 4 and 3 do not, so a small lighthouse gets relatively heavier lines.
    float s = scale;
    p.Polygon({{x - 70 * s, base + 10 * s},
               {x + 90 * s, base + 10 * s},
               {x + 60 * s, base - 30 * s},
               {x - 50 * s, base - 40 * s}},
              Darker(kSlate, 0.7f), Darker(kSlate, 0.5f), 4);
    p.Polygon({{x - 26 * s, base - 30 * s},
               {x + 26 * s, base - 30 * s},
               {x + 16 * s, base - 290 * s},
               {x - 16 * s, base - 290 * s}},
              Darker(kPaper, 0.75f), Darker(kPaper, 0.5f), 4);
    for (float y : {base - 90 * s, base - 170 * s})
        p.FillRect(x - 22 * s, y, 44 * s, 18 * s, WithAlpha(kSignalRed, 0.7f));
    // The glow comes before the lamp room, which then stands solid in the middle of its own light.
    p.Glow(x, base - 315 * s, 120 * s, WithAlpha(kAmber, 0.55f));
    p.RoundedRect(x - 22 * s, base - 335 * s, 44 * s, 44 * s, 8 * s, kAmber, Darker(kAmber, 0.6f), 3);
    p.Polygon({{x - 28 * s, base - 335 * s}, {x + 28 * s, base - 335 * s}, {x, base - 365 * s}},
              Darker(kSlate, 0.8f), Darker(kSlate, 0.6f), 3);
}

bool Pier(const fs::path& file) {
    // Layers run from the far end to the near one: sky, moon, shore, water, fog, pier, hut, fog
    // again. The order is what hides the parts that reach below the waterline, so a new layer has
    // to go in at its depth.
    Painter p(1080, 1920, kNight);
    Sky(p, 720);
    Stars(p, 0, 0, 1080, 520, 34, 5);
    p.Glow(820, 210, 260, WithAlpha(kPaper, 0.10f));
    p.Circle(820, 210, 44, WithAlpha(kPaper, 0.55f), WithAlpha(kPaper, 0.4f), 3);
    // The far shore: warehouses dim through the fog, the lighthouse on its point at the left.
    for (int i = 0; i < 5; ++i) {
        // The index gives heights 130, 175, 220, 130, 175 at steps of 160. The bodies reach down
        // to y 740, and the water painted later from 720 covers their feet. The fifth one starts
        // at x 970 and is cut off by the right edge.
        float x = 330 + i * 160.f, h = 130 + (i % 3) * 45.f;
        p.RoundedRect(x, 730 - h, 150, h + 10, 6, Darker(kSlate, 0.75f), Darker(kSlate, 0.55f), 4);
        p.Polygon({{x - 8, 734 - h}, {x + 158, 734 - h}, {x + 75, 690 - h}}, Darker(kNavy, 0.9f),
                  Darker(kNavy, 0.7f), 4);
        p.RoundedRect(x + 55, 690, 40, 40, 4, WithAlpha(kAmber, 0.18f), WithAlpha(kAmber, 0.18f), 0);
    }
    // With its base at 730 the rock also dips below the waterline at 720. The tower's x of 170 is
    // used again by the reflection here and by the apex in Beam.
    FarLighthouse(p, 170, 730, 1.0f);
    // The water, the lamp's broken reflection on it.
    p.FillRect(0, 720, 1080, 1200, Darker(kTeal, 0.42f));
    // Multiplying by 211 and wrapping at 1020 scatters the ripples without a random source, so
    // each run paints the same picture. The outline colour has no effect at width 0.
    for (int i = 0; i < 16; ++i)
        p.RoundedRect(30 + (i * 211) % 1020, 760 + i * 46.f, 80 + (i % 3) * 30.f, 7, 4,
                      WithAlpha(kFog, 0.22f), kFog, 0);
    // The lamp's streaks swing by 14 pixels below the tower while they shrink from 40 to 15 wide
    // and fade from 0.5 to 0.15. More than two further streaks would bring the alpha below zero,
    // where Blend paints nothing.
    for (int i = 0; i < 6; ++i)
        p.RoundedRect(150 + (i % 2) * 14.f, 750 + i * 26.f, 40 - i * 5.f, 6, 3,
                      WithAlpha(kAmber, 0.5f - i * 0.07f), kAmber, 0);
    FogBanks(p, 560, 260, 0.10f, 21);
    // The pier: planks running towards the viewer, posts along its edges.
    p.Polygon({{380, 860}, {700, 860}, {1040, 1920}, {40, 1920}}, kWood, Darker(kWood, 0.6f));
    for (int i = 0; i < 14; ++i) {
        // Squaring t crowds the joints at the far end and spreads them near the viewer: the first
        // gap is about 5 pixels, the last about 135.
        float t = i / 14.f, y = 860 + t * t * 1060;
        // Half the deck's width at height y: 160 at the far end and about 499 at the bottom,
        // matching the polygon above. If the polygon's corners move, this slope has to follow, or
        // the joints stick out or fall short.
        float half = 160 + (y - 860) * 0.32f;
        p.FillRect(540 - half, y, half * 2, 5, Darker(kWood, 0.72f));
    }
    p.FillRect(536, 860, 8, 1060, WithAlpha(Darker(kWood, 0.8f), 0.6f));
    // The third number scales the post, making the near pair larger. Its position follows the
    // deck's edge: at y 1280 half the width is about 294, so the edges lie near 246 and 834,
    // beside the posts at 250 and 840.
    for (auto [x, y, s] : {std::tuple{385.f, 850.f, 0.55f},
                           {695.f, 850.f, 0.55f},
                           {250.f, 1280.f, 0.85f},
                           {840.f, 1280.f, 0.85f}})
        p.RoundedRect(x - 22 * s, y - 120 * s, 44 * s, 170 * s, 12 * s, Darker(kWood, 0.8f),
                      Darker(kWood, 0.55f), 6 * s);
    // Grandfather's hut at the near left: its plank wall and the roof's edge.
    Planks(p, 0, 1000, 250, 700, 62, Darker(kWood, 0.78f));
    // The roof starts at x -20 so that the outline of its left end falls outside the picture and
    // the hut seems to go on.
    p.Polygon({{-20, 1010}, {290, 1010}, {250, 950}, {-20, 950}}, Darker(kSlate, 0.8f), Darker(kSlate, 0.55f),
              5);
    // This second fog comes last, so whatever it paints lies over the pier and the hut as well.
    FogBanks(p, 900, 500, 0.06f, 7);
    return p.SavePng(file);
}

// Both states have the same canvas and frame, so the doorway stays put when one picture takes the
// other's place.
bool HutDoor(const fs::path& file, bool open) {
    Painter p(200, 400);
    p.RoundedRect(6, 6, 188, 388, 12, Darker(kWood, 0.55f), Darker(kWood, 0.4f), 6);
    if (open) {
        p.RoundedRect(22, 22, 156, 372, 8, Darker(kNavy, 0.75f), Darker(kWood, 0.4f), 4);
        // The light is painted before the leaf, which is a narrow slanted shape seen nearly
        // edge-on and so stays dark against the room.
        p.Glow(100, 300, 150, WithAlpha(kAmber, 0.35f));
        p.Polygon({{22, 22}, {60, 40}, {60, 380}, {22, 394}}, kWood, Darker(kWood, 0.55f), 4);
        return p.SavePng(file);
    }
    Planks(p, 22, 22, 156, 372, 52, kWood);
    for (float y : {70.f, 320.f})
        p.RoundedRect(22, y, 156, 18, 4, Darker(kSteel, 0.6f), Darker(kSteel, 0.45f), 3);
    p.RoundedRect(136, 190, 26, 44, 8, kBrass, Darker(kBrass, 0.55f), 4);
    p.Circle(149, 222, 5, Darker(kNavy, 0.8f), Darker(kNavy, 0.8f), 0);
    return p.SavePng(file);
}

// The lifted state is a separate drawing on the same canvas: the ring on the ground first, then
// the bucket lying over it.
bool Bucket(const fs::path& file, bool lifted) {
    Painter p(170, 160);
    if (lifted) {
        // Tipped on its side; a damp ring where it stood.
        p.RoundedRect(40, 118, 100, 26, 13, WithAlpha(kInk, 0.4f), WithAlpha(kInk, 0.4f), 0);
        p.Polygon({{10, 70}, {120, 40}, {130, 110}, {30, 128}}, kTeal, Darker(kTeal, 0.55f));
        p.RoundedRect(108, 36, 30, 80, 14, Darker(kTeal, 0.7f), Darker(kTeal, 0.5f), 5);
        return p.SavePng(file);
    }
    p.Polygon({{30, 40}, {140, 40}, {126, 150}, {44, 150}}, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(24, 32, 122, 20, 8, Brighter(kTeal, 0.06f), Darker(kTeal, 0.55f), 5);
    for (float y : {80.f, 120.f}) p.FillRect(36, y, 98, 6, Darker(kTeal, 0.7f));
    Stroke(p, Arc(85, 44, 50, 200, 340, 20), 6, kSteel, 3);
    return p.SavePng(file);
}

// The lantern head is dark and has no glow, so the lamp reads as out. The head overlaps the top of
// the post and the foot its lower end, which is why the post is drawn first.
bool LampPost(const fs::path& file) {
    Painter p(120, 700);
    p.RoundedRect(44, 120, 32, 560, 10, Darker(kSteel, 0.45f), Darker(kSteel, 0.3f), 5);
    p.RoundedRect(26, 650, 68, 44, 12, Darker(kSteel, 0.45f), Darker(kSteel, 0.3f), 5);
    p.Polygon({{20, 60}, {100, 60}, {86, 130}, {34, 130}}, Darker(kNavy, 0.7f), Darker(kSteel, 0.4f), 6);
    p.Polygon({{14, 62}, {106, 62}, {60, 20}}, Darker(kSteel, 0.5f), Darker(kSteel, 0.35f), 5);
    p.Circle(60, 14, 10, Darker(kSteel, 0.5f), Darker(kSteel, 0.35f), 4);
    // A broken pane: the storm's doing.
    p.Polygon({{40, 76}, {62, 76}, {48, 110}}, WithAlpha(kFog, 0.3f), WithAlpha(kFog, 0.5f), 2);
    return p.SavePng(file);
}

// Lighting changes colours and adds a glow but moves nothing. The plate has no digits here, only a
// lighter ground.
bool Buoy(const fs::path& file, bool lit) {
    Painter p(90, 120);
    // The glow's radius reaches past the sides of the canvas, yet at x 0 its strength is (1 -
    // 45/60) squared, about 0.06 of the colour's alpha, so the cut hardly shows.
    if (lit) p.Glow(45, 60, 60, WithAlpha(kPaper, 0.5f));
    p.Polygon({{22, 50}, {68, 50}, {58, 14}, {32, 14}}, lit ? kSignalRed : Darker(kSignalRed, 0.5f),
              Darker(kSignalRed, 0.35f), 4);
    p.RoundedRect(8, 48, 74, 44, 18, lit ? Brighter(kSignalRed, 0.1f) : Darker(kSignalRed, 0.55f),
                  Darker(kSignalRed, 0.35f), 4);
    // The number plate, read by the beam.
    p.RoundedRect(24, 54, 42, 32, 6, lit ? kPaper : Darker(kPaper, 0.35f), Darker(kPaper, 0.3f), 3);
    p.RoundedRect(0, 92, 90, 14, 7, WithAlpha(kFog, 0.35f), WithAlpha(kFog, 0.35f), 0);
    return p.SavePng(file);
}

// The lighthouse's beam turned to the pier: a wide soft cone from the point at the upper left.
bool Beam(const fs::path& file) {
    Painter p(1080, 700);
    // The narrow cone lies within the wide one and from the same apex. Where both cover, alpha
    // adds up to 1 - 0.9 * 0.9 = 0.19 against 0.10 at the rim, which makes a brighter core. The
    // apex's x of 170 is the lighthouse's x in Pier.
    p.Polygon({{170, 50}, {1080, 280}, {1080, 640}}, WithAlpha(kPaper, 0.10f), WithAlpha(kPaper, 0.10f), 0);
    p.Polygon({{170, 50}, {1080, 360}, {1080, 560}}, WithAlpha(kPaper, 0.10f), WithAlpha(kPaper, 0.10f), 0);
    p.Glow(170, 50, 160, WithAlpha(kAmber, 0.4f));
    return p.SavePng(file);
}

bool Bollard(const fs::path& file, bool locked) {
    Painter p(120, 150);
    p.RoundedRect(30, 30, 60, 110, 14, Darker(kSteel, 0.5f), Darker(kSteel, 0.35f), 5);
    p.RoundedRect(18, 20, 84, 28, 12, Darker(kSteel, 0.55f), Darker(kSteel, 0.35f), 5);
    // The padlock is added to an unchanged bollard. The shackle goes first, so that the brass
    // body, starting at y 80, covers its ends at 82.
    if (locked) {
        Stroke(p, Arc(60, 82, 16, 180, 360, 16), 8, kSteel, 3);
        p.RoundedRect(38, 80, 44, 40, 8, kBrass, Darker(kBrass, 0.55f), 4);
        p.Circle(60, 98, 5, Darker(kNavy, 0.8f), Darker(kNavy, 0.8f), 0);
    }
    return p.SavePng(file);
}

// From the boat's bow down to the bollard's ring, sagging a little.
bool MooringChain(const fs::path& file) {
    Painter p(80, 110);
    for (int i = 0; i < 7; ++i) {
        // Seven links go from (66, 10) to (18, 100), and the sine pushes the middle out by 10: the
        // fourth has t 0.5 and sits at (52, 55). The angle alternates between 20 and 80 degrees so
        // that neighbours look threaded through one another.
        float t = i / 6.f, x = 66 - t * 48 + std::sin(t * std::numbers::pi_v<float>) * 10, y = 10 + t * 90;
        // A fill with alpha 0 leaves just the outline, so the link is hollow and shows what is
        // behind it. The same trick makes the rings in Calendar, CalendarCloseUp, Lantern and
        // RopeCoil.
        p.Polygon(TurnedBox(x, y, 13, 22, 20 + (i % 2) * 60.f), WithAlpha(kSteel, 0), Darker(kSteel, 0.8f),
                  5);
    }
    return p.SavePng(file);
}

bool Boat(const fs::path& file) {
    // The hull goes first; the mast's foot and the oars are then laid over its rim at y 110. The
    // sail starts 6 pixels to the right of the mast.
    Painter p(560, 280);
    p.Polygon({{20, 110}, {540, 110}, {460, 250}, {100, 250}}, Brighter(kWood, 0.1f), Darker(kWood, 0.55f));
    p.FillRect(60, 150, 440, 8, Darker(kWood, 0.7f));
    p.RoundedRect(250, 20, 14, 100, 6, Darker(kWood, 0.7f), Darker(kWood, 0.5f), 4);
    p.Polygon({{270, 26}, {390, 96}, {270, 96}}, kPaper, Darker(kPaper, 0.6f), 4);
    // Oars shipped along the thwarts.
    Stroke(p, {{90, 128}, {420, 100}}, 10, Darker(kBrass, 0.8f), 3);
    return p.SavePng(file);
}

bool FogBand(const fs::path& file) {
    Painter p(1400, 420);
    // Lozenges 380 wide at steps of 170 overlap two or three deep away from the ends, building
    // alpha from 0.12 to about 0.23 and 0.32, which gives uneven fog. The row runs from -100 to
    // 1640, beyond both sides, so it is cut by the canvas instead of ending in view.
    for (int i = 0; i < 9; ++i)
        p.RoundedRect(-100 + i * 170.f, 80 + (i % 3) * 60.f, 380, 200, 100, WithAlpha(kFog, 0.12f),
                      WithAlpha(kFog, 0.12f), 0);
    return p.SavePng(file);
}

bool FogHorn(const fs::path& file) {
    // The stand goes first and the horn hides its top. The mouthpiece and the rim then cover the
    // two ends of the flared body, and the red pull covers the end of the cord at (92, 262).
    Painter p(300, 340);
    p.RoundedRect(130, 150, 40, 180, 12, Darker(kWood, 0.8f), Darker(kWood, 0.55f));
    p.Polygon({{60, 60}, {250, 20}, {250, 180}, {60, 140}}, kBrass, Darker(kBrass, 0.55f));
    p.RoundedRect(30, 70, 60, 60, 18, Brighter(kBrass, 0.1f), Darker(kBrass, 0.55f));
    p.RoundedRect(238, 10, 26, 180, 12, Darker(kBrass, 0.8f), Darker(kBrass, 0.5f));
    Stroke(p, {{80, 140}, {84, 230}, {92, 262}}, 6, kPaper, 2);
    p.RoundedRect(80, 258, 26, 30, 8, kSignalRed, Darker(kSignalRed, 0.55f), 3);
    return p.SavePng(file);
}

// Grandfather's box on the pier: a number lock of four wheels on its front.
bool KeeperBox(const fs::path& file, bool open) {
    Painter p(340, 300);
    // The open box has its rim lower, at y 120 instead of 80, which makes room on the same canvas
    // for the lid tipped back behind it.
    if (open) {
        p.RoundedRect(20, 120, 300, 170, 14, Brighter(kTeal, 0.08f), Darker(kTeal, 0.55f));
        p.RoundedRect(40, 140, 260, 60, 10, Darker(kNavy, 0.8f), Darker(kNavy, 0.6f), 4);
        p.Polygon({{20, 120}, {320, 120}, {290, 30}, {50, 30}}, kTeal, Darker(kTeal, 0.55f));
        return p.SavePng(file);
    }
    p.RoundedRect(20, 80, 300, 210, 14, Brighter(kTeal, 0.08f), Darker(kTeal, 0.55f));
    p.FillRect(20, 150, 300, 8, Darker(kTeal, 0.6f));
    for (float x : {40.f, 286.f})
        p.RoundedRect(x, 80, 16, 210, 4, Darker(kSteel, 0.6f), Darker(kSteel, 0.45f), 3);
    p.RoundedRect(110, 176, 120, 60, 10, kBrass, Darker(kBrass, 0.55f), 5);
    // The wheels take x 122 to 220 on a plate from 110 to 230. They are blank, as the drawing has
    // no digits.
    for (int i = 0; i < 4; ++i)
        p.RoundedRect(122 + i * 26.f, 188, 20, 36, 4, Darker(kNavy, 0.8f), Darker(kBrass, 0.5f), 2);
    return p.SavePng(file);
}

// ---- the pier's close-ups

bool BoxCloseUp(const fs::path& file, bool open) {
    Painter p(900, 900);
    if (open) {
        // The lid's lower edge and the top of the box share y 330; both have to move together to
        // keep the hinge closed.
        p.Polygon({{40, 330}, {860, 330}, {800, 40}, {100, 40}}, kTeal, Darker(kTeal, 0.55f), 10);
        p.Polygon({{120, 90}, {780, 90}, {820, 300}, {80, 300}}, Darker(kTeal, 0.75f), Darker(kTeal, 0.6f),
                  6);
        p.RoundedRect(40, 330, 820, 540, 30, Brighter(kTeal, 0.08f), Darker(kTeal, 0.55f), 10);
        p.RoundedRect(80, 360, 740, 300, 20, Darker(kNavy, 0.85f), Darker(kNavy, 0.6f), 6);
        p.Glow(450, 520, 300, WithAlpha(kAmber, 0.08f));
        return p.SavePng(file);
    }
    p.RoundedRect(40, 160, 820, 710, 30, Brighter(kTeal, 0.08f), Darker(kTeal, 0.55f), 10);
    p.RoundedRect(40, 120, 820, 120, 24, kTeal, Darker(kTeal, 0.55f), 10);
    for (float x : {90.f, 770.f})
        p.RoundedRect(x, 120, 40, 750, 8, Darker(kSteel, 0.6f), Darker(kSteel, 0.45f), 5);
    // The rivets' x values are the middles of the two straps, 90 + 20 and 770 + 20, so they depend
    // on the strap positions above.
    for (float x : {110.f, 790.f})
        for (float y : {280.f, 520.f, 760.f})
            p.Circle(x, y, 9, Darker(kSteel, 0.8f), Darker(kSteel, 0.5f), 3);
    // The lock plate; the scene lays the number field over its window.
    p.RoundedRect(220, 420, 460, 260, 26, kBrass, Darker(kBrass, 0.55f), 10);
    // The window spans 250 to 650 by 470 to 610, with its middle at (450, 540). Moving it means
    // moving the field the scene lays over it.
    p.RoundedRect(250, 470, 400, 140, 16, Darker(kBrass, 0.7f), Darker(kBrass, 0.5f), 5);
    p.Circle(450, 650, 12, Darker(kNavy, 0.8f), Darker(kBrass, 0.5f), 3);
    return p.SavePng(file);
}

bool HornCloseUp(const fs::path& file) {
    Painter p(900, 900);
    p.Glow(450, 400, 420, WithAlpha(kFog, 0.08f));
    p.RoundedRect(410, 430, 80, 470, 20, Darker(kWood, 0.8f), Darker(kWood, 0.55f), 8);
    p.Polygon({{200, 240}, {800, 60}, {800, 560}, {200, 420}}, kBrass, Darker(kBrass, 0.55f), 10);
    // A thin sheen along the upper side of the horn. It stays inside the body, and with an outline
    // width of 0 only the faint white fill is painted.
    p.Polygon({{240, 262}, {760, 120}, {760, 170}, {240, 300}}, WithAlpha(kWhite, 0.18f),
              WithAlpha(kWhite, 0.0f), 0);
    p.RoundedRect(110, 250, 150, 160, 50, Brighter(kBrass, 0.1f), Darker(kBrass, 0.55f), 8);
    p.RoundedRect(770, 40, 60, 540, 26, Darker(kBrass, 0.8f), Darker(kBrass, 0.5f), 8);
    // The pull cord runs down to the two handles.
    Stroke(p, {{240, 420}, {250, 600}, {200, 700}}, 10, kPaper, 3);
    // The first two points repeat those of the stroke above, so both cords hang as one down to
    // (250, 600) and part there.
    Stroke(p, {{240, 420}, {250, 600}, {660, 700}}, 10, kPaper, 3);
    return p.SavePng(file);
}

// A wooden pull handle with a plate for its word.
bool PullHandle(const fs::path& file) {
    // The plate is left blank, so this one picture can serve handles with different words.
    Painter p(300, 180);
    p.RoundedRect(20, 20, 260, 140, 40, kWood, Darker(kWood, 0.55f), 8);
    p.RoundedRect(50, 48, 200, 84, 20, kPaper, Darker(kPaper, 0.6f), 5);
    p.Circle(150, 20, 16, kBrass, Darker(kBrass, 0.55f), 5);
    return p.SavePng(file);
}

bool PadlockCloseUp(const fs::path& file) {
    Painter p(760, 860);
    // The bow's ends lie at 380 - 190 and 380 + 190, exactly where the two straight legs begin.
    // The legs run down to 380 while the body starts at 360 and is drawn afterwards, so no gap
    // shows at the joint.
    Stroke(p, Arc(380, 300, 190, 180, 360, 40), 70, kSteel, 8);
    Stroke(p, {{190, 300}, {190, 380}}, 70, kSteel, 8);
    Stroke(p, {{570, 300}, {570, 380}}, 70, kSteel, 8);
    p.RoundedRect(90, 360, 580, 460, 60, kBrass, Darker(kBrass, 0.55f), 10);
    p.RoundedRect(130, 400, 500, 60, 24, WithAlpha(kWhite, 0.14f), WithAlpha(kWhite, 0), 0);
    // A dark window without digits, centred on the body at x 380.
    p.RoundedRect(180, 520, 400, 140, 18, Darker(kBrass, 0.7f), Darker(kBrass, 0.5f), 5);
    p.Circle(380, 740, 18, Darker(kNavy, 0.8f), Darker(kBrass, 0.5f), 4);
    return p.SavePng(file);
}

// ---- grandfather's hut

bool Hut(const fs::path& file) {
    // The hut is only the room's fixed part. Stove, calendar, chart, logbook, coat, photo and rope
    // are pictures of their own, so this one leaves their places empty.
    Painter p(1080, 1920, Darker(kWood, 0.62f));
    Planks(p, 0, 0, 1080, 1380, 120, Darker(kWood, 0.62f));
    p.FillRect(0, 200, 1080, 26, Darker(kSlate, 0.7f));  // beam
    // The window onto the fog, the room's pale light.
    p.RoundedRect(70, 250, 340, 320, 16, Darker(kWood, 0.45f), Darker(kWood, 0.35f), 8);
    p.RoundedRect(92, 272, 296, 276, 8, Darker(kFog, 0.55f), Darker(kWood, 0.35f), 4);
    for (auto [x, y, w] : {std::tuple{100.f, 300.f, 200.f},
                           {200.f, 360.f, 180.f},
                           {110.f, 450.f, 240.f},
                           {240.f, 500.f, 140.f}})
        p.RoundedRect(x, y, w, 56, 28, WithAlpha(kFog, 0.35f), WithAlpha(kFog, 0.35f), 0);
    // The glazing bars follow the fog so that it stays behind them, and the pale glow comes last
    // to spill over bars, frame and wall.
    p.FillRect(236, 272, 10, 276, Darker(kWood, 0.45f));
    p.FillRect(92, 404, 296, 10, Darker(kWood, 0.45f));
    p.Glow(240, 410, 330, WithAlpha(kFog, 0.07f));
    // The stove's pipe up to the roof, behind the shelf.
    p.RoundedRect(820, 226, 50, 780, 10, Darker(kSteel, 0.4f), Darker(kSteel, 0.3f), 5);
    // The shelf on the right wall, a jar or two on it.
    p.RoundedRect(560, 760, 480, 24, 8, kWood, Darker(kWood, 0.55f), 5);
    // The first number is a jar's middle and the last its height. Starting at 760 - h puts its
    // foot on the shelf's top edge whatever the height.
    for (auto [x, w, h] : {std::tuple{940.f, 60.f, 90.f}, {1010.f, 40.f, 60.f}})
        p.RoundedRect(x - w / 2, 760 - h, w, h, 12, WithAlpha(kFog, 0.35f), Darker(kFog, 0.5f), 4);
    // The desk under the window.
    p.RoundedRect(30, 1150, 540, 44, 10, kWood, Darker(kWood, 0.55f), 6);
    // The legs are 300 long, but the floor painted next covers them from y 1380 down, so the desk
    // appears to stand against the wall.
    for (float x : {60.f, 510.f})
        p.RoundedRect(x, 1190, 34, 300, 8, Darker(kWood, 0.8f), Darker(kWood, 0.55f), 5);
    // Floor.
    p.RoundedRect(-20, 1380, 1120, 600, 0, Darker(kWood, 0.85f), Darker(kWood, 0.6f), 6);
    for (int i = 0; i < 6; ++i) p.FillRect(0, 1440 + i * 66.f, 1080, 5, Darker(kWood, 0.7f));
    // Warm light on the wall and floor under the pipe at x 820 to 870, where the stove's own
    // picture is not part of this one.
    p.Glow(840, 1250, 420, WithAlpha(kAmber, 0.10f));
    return p.SavePng(file);
}

// Only the strength of the two glows depends on the flag; the metal is identical, so changing
// pictures looks like the fire flaring up.
bool Stove(const fs::path& file, bool bright) {
    Painter p(300, 460);
    p.Glow(150, 300, 170, WithAlpha(kAmber, bright ? 0.45f : 0.25f));
    p.RoundedRect(110, 0, 60, 90, 8, Darker(kSteel, 0.4f), Darker(kSteel, 0.3f), 5);
    p.RoundedRect(40, 80, 220, 320, 40, Darker(kSteel, 0.5f), Darker(kSteel, 0.32f), 8);
    p.RoundedRect(80, 190, 140, 120, 20, Darker(kNavy, 0.8f), Darker(kSteel, 0.32f), 6);
    // The inner glow lies between the firebox and the bars, which makes the bars stand dark
    // against the fire.
    p.Glow(150, 270, 70, WithAlpha(kAmber, bright ? 0.95f : 0.7f));
    for (float x : {110.f, 150.f, 190.f}) p.FillRect(x - 5, 190, 10, 120, Darker(kSteel, 0.4f));
    for (float x : {70.f, 230.f})
        p.RoundedRect(x - 14, 390, 28, 60, 6, Darker(kSteel, 0.45f), Darker(kSteel, 0.3f), 4);
    return p.SavePng(file);
}

bool Calendar(const fs::path& file) {
    Painter p(200, 260);
    Paper(p, 100, 136, 170, 220, -3, kPaper);
    p.Polygon(TurnedBox(100, 50, 170, 40, -3), kSignalRed, Darker(kSignalRed, 0.6f), 3);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c)
            p.Circle(34 + c * 22.f, 96 + r * 30.f + c * -1.1f, 4, WithAlpha(kInk, 0.55f), kInk, 0);
    // The ring surrounds the dot in the third row and fourth column, at about (100, 153).
    // CalendarCloseUp rings the same cell, so the two must agree.
    p.Circle(100, 155, 15, WithAlpha(kSignalRed, 0), kSignalRed, 4);
    p.Circle(100, 6, 6, kSteel, Darker(kSteel, 0.5f), 2);
    return p.SavePng(file);
}

bool CalendarCloseUp(const fs::path& file) {
    Painter p(860, 1000);
    Paper(p, 430, 510, 800, 940, 0, kPaper);
    p.RoundedRect(30, 40, 800, 150, 0, kSignalRed, Darker(kSignalRed, 0.6f), 4);
    // Six lines part seven columns of about 114 pixels; starting at 1 leaves out the left border,
    // which the paper's edge already gives.
    for (int c = 1; c < 7; ++c) p.FillRect(30 + c * 800.f / 7, 200, 3, 760, WithAlpha(kInk, 0.25f));
    for (int r = 0; r < 6; ++r) p.FillRect(30, 270 + r * 138.f, 800, 3, WithAlpha(kInk, 0.25f));
    // The fourteenth, ringed in red ink.
    float cx = 30 + 3.5f * 800 / 7, cy = 270 + 2 * 138.f + 69;
    p.RoundedRect(cx - 55, cy - 64, 110, 128, 55, WithAlpha(kSignalRed, 0), kSignalRed, 6);
    return p.SavePng(file);
}

bool TideChart(const fs::path& file) {
    Painter p(220, 280);
    Paper(p, 110, 140, 190, 250, 2, Brighter(kFog, 0.05f));
    for (int i = 0; i < 6; ++i) p.FillRect(36, 70 + i * 32.f, 150, 6, WithAlpha(kInk, 0.45f));
    Stroke(p, Arc(110, 250, 60, 200, 340, 20), 6, kTeal, 2);
    p.Circle(110, 20, 6, kSteel, Darker(kSteel, 0.5f), 2);
    return p.SavePng(file);
}

bool TideCloseUp(const fs::path& file) {
    Painter p(860, 1000);
    Paper(p, 430, 510, 800, 940, 0, Brighter(kFog, 0.05f));
    // A wave along the foot, the rows between ruled lines.
    std::vector<Vec2> wave;
    // Forty-one points run from x 60 to 800, the same width as the ruled lines, and swing 26
    // around y 900. The sine goes through 20 radians, a little over three waves.
    for (int i = 0; i <= 40; ++i) wave.push_back({60 + i * 18.5f, 900 + 26 * std::sin(i * 0.5f)});
    Stroke(p, wave, 10, kTeal, 3);
    p.FillRect(60, 250, 740, 4, WithAlpha(kInk, 0.6f));
    // Together with the heading line this rules five rows of 110 down to y 800, and the two
    // uprights below split them into three columns. The cells stay empty.
    for (int r = 1; r <= 5; ++r) p.FillRect(60, 250 + r * 110.f, 740, 2, WithAlpha(kInk, 0.3f));
    p.FillRect(250, 180, 3, 620, WithAlpha(kInk, 0.3f));
    p.FillRect(520, 180, 3, 620, WithAlpha(kInk, 0.3f));
    return p.SavePng(file);
}

bool Logbook(const fs::path& file) {
    Painter p(240, 120);
    p.Polygon({{10, 100}, {230, 100}, {214, 20}, {26, 20}}, Darker(kSignalRed, 0.6f),
              Darker(kSignalRed, 0.4f), 5);
    p.Polygon({{26, 92}, {118, 92}, {112, 28}, {36, 28}}, kPaper, Darker(kPaper, 0.6f), 3);
    p.Polygon({{122, 92}, {214, 92}, {204, 28}, {128, 28}}, kPaper, Darker(kPaper, 0.6f), 3);
    // Grey strokes stand for writing. The two pages are mirrored only roughly, so each has its own
    // x for the lines.
    for (int i = 0; i < 4; ++i) {
        p.FillRect(46, 42 + i * 12.f, 60, 3, WithAlpha(kInk, 0.5f));
        p.FillRect(136, 42 + i * 12.f, 60, 3, WithAlpha(kInk, 0.5f));
    }
    return p.SavePng(file);
}

bool LogbookCloseUp(const fs::path& file) {
    Painter p(980, 760);
    p.RoundedRect(10, 20, 960, 720, 30, Darker(kSignalRed, 0.6f), Darker(kSignalRed, 0.4f), 8);
    p.RoundedRect(40, 46, 440, 666, 14, kPaper, Darker(kPaper, 0.6f), 4);
    p.RoundedRect(500, 46, 440, 666, 14, kPaper, Darker(kPaper, 0.6f), 4);
    p.FillRect(484, 46, 12, 666, Darker(kPaper, 0.7f));
    // Eleven rules on each page, 54 apart from y 130 to 670, start 30 pixels in from the page's
    // left edge. Text laid over the pages has to keep this spacing to sit on the lines.
    for (int i = 0; i < 11; ++i) {
        p.FillRect(70, 130 + i * 54.f, 380, 2, WithAlpha(kTeal, 0.3f));
        p.FillRect(530, 130 + i * 54.f, 380, 2, WithAlpha(kTeal, 0.3f));
    }
    return p.SavePng(file);
}

bool SignalChart(const fs::path& file) {
    Painter p(160, 200);
    p.RoundedRect(6, 6, 148, 188, 12, kWood, Darker(kWood, 0.55f), 5);
    p.RoundedRect(20, 20, 120, 160, 6, kPaper, Darker(kPaper, 0.6f), 3);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) {
            // Long and short simply alternate like a chessboard, which only suggests signals at
            // this size. The second row shows short, long, short, for instance, where
            // SignalCloseUp has short, short, long.
            bool dash = (r + k) % 2 == 0;
            p.RoundedRect(60 + k * 24.f, 44 + r * 34.f, dash ? 20 : 8, 8, 4, kInk, kInk, 0);
        }
    return p.SavePng(file);
}

// Four signals, each a word (the scene's) and its blasts: long, short, long for setting out.
bool SignalCloseUp(const fs::path& file) {
    Painter p(860, 900);
    p.RoundedRect(10, 10, 840, 880, 30, kWood, Darker(kWood, 0.55f), 10);
    p.RoundedRect(50, 50, 760, 800, 16, kPaper, Darker(kPaper, 0.6f), 5);
    p.FillRect(90, 210, 680, 4, WithAlpha(kInk, 0.6f));
    // True is a long blast and false a short one. The rows must stay in the order of the words the
    // scene sets beside them.
    const std::vector<std::vector<bool>> rows = {
        {true, false, true}, {false, false, true}, {false, false, false}, {true, true}};
    for (size_t r = 0; r < rows.size(); ++r) {
        // Marks begin at x 430, leaving the left part for the word. Each moves x on by its width
        // plus 34, so long, short, long starts at 430, 574 and 642 and ends at 752, still within
        // the rules that stop at 770.
        float y = 300 + r * 145.f, x = 430;
        for (bool dash : rows[r]) {
            float w = dash ? 110 : 34;
            p.RoundedRect(x, y - 17, w, 34, 17, kInk, kInk, 0);
            x += w + 34;
        }
        // A rule goes only between rows, so the last row has none below it.
        if (r + 1 < rows.size()) p.FillRect(90, y + 72, 680, 2, WithAlpha(kInk, 0.25f));
    }
    return p.SavePng(file);
}

bool Coat(const fs::path& file) {
    Painter p(200, 380);
    p.Circle(100, 18, 12, kBrass, Darker(kBrass, 0.55f), 4);
    // The collar goes over the shoulders, the buttons over the cloth, and the cap last, covering
    // the collar's upper edge.
    p.Polygon({{40, 60}, {160, 60}, {186, 360}, {14, 360}}, Darker(kNavy, 0.7f), Darker(kNavy, 0.5f), 6);
    p.Polygon({{70, 40}, {130, 40}, {148, 90}, {52, 90}}, Darker(kNavy, 0.6f), Darker(kNavy, 0.45f), 5);
    for (float y : {140.f, 210.f, 280.f}) p.Circle(100, y, 8, kBrass, Darker(kBrass, 0.55f), 3);
    // The keeper's cap hung over it.
    p.RoundedRect(46, 0, 108, 40, 16, Darker(kNavy, 0.5f), Darker(kNavy, 0.4f), 5);
    p.RoundedRect(34, 30, 132, 16, 8, Darker(kNavy, 0.4f), Darker(kNavy, 0.3f), 4);
    p.RoundedRect(90, 8, 20, 14, 4, kAmber, Darker(kAmber, 0.6f), 2);
    return p.SavePng(file);
}

bool PhotoFrame(const fs::path& file) {
    Painter p(130, 150);
    p.RoundedRect(6, 6, 118, 138, 10, kBrass, Darker(kBrass, 0.55f), 5);
    p.RoundedRect(20, 20, 90, 100, 4, Darker(kSlate, 0.9f), Darker(kBrass, 0.5f), 2);
    // The light comes before the figures, which keeps them dark against it.
    p.Glow(65, 70, 60, WithAlpha(kAmber, 0.2f));
    // Two figures on the pier: a tall one and a small one.
    p.Circle(52, 56, 11, Darker(kPaper, 0.8f), Darker(kPaper, 0.6f), 2);
    p.RoundedRect(42, 68, 22, 44, 8, Darker(kNavy, 0.5f), Darker(kNavy, 0.4f), 2);
    p.Circle(82, 76, 8, Darker(kPaper, 0.8f), Darker(kPaper, 0.6f), 2);
    p.RoundedRect(75, 85, 16, 28, 6, kTeal, Darker(kTeal, 0.55f), 2);
    p.RoundedRect(50, 128, 30, 22, 4, Darker(kBrass, 0.6f), Darker(kBrass, 0.5f), 2);
    return p.SavePng(file);
}

bool RopeCoil(const fs::path& file) {
    Painter p(200, 140);
    // Each ring is 2.6 r wide but only 1.1 r high, a circle seen from the side. With outlines of
    // 12 the rings touch above and below, where they lie 11 apart, and leave gaps at the sides,
    // like a flattened coil.
    for (float r : {70.f, 50.f, 30.f})
        p.RoundedRect(100 - r * 1.3f, 80 - r * 0.55f, r * 2.6f, r * 1.1f, r * 0.55f, WithAlpha(kBrass, 0),
                      Darker(kBrass, 0.85f), 12);
    Stroke(p, {{182, 82}, {196, 120}}, 12, Darker(kBrass, 0.85f), 3);
    return p.SavePng(file);
}

// ---- items

bool HutKey(const fs::path& file) {
    Painter p(320, 320);
    Color fill = kSteel, edge = Darker(kSteel, 0.5f);
    p.Circle(100, 110, 66, fill, edge, 8);
    // The hole is painted dark, not cut out, so it looks the same on a background of another
    // colour.
    p.Circle(100, 110, 26, Darker(kNavy, 0.9f), edge, 6);
    // The shank is drawn over the bow's rim and stops short of the hole.
    p.Polygon(TurnedBox(190, 200, 190, 40, 45), fill, edge, 8);
    p.Polygon(TurnedBox(236, 218, 30, 56, 45), fill, edge, 6);
    p.Polygon(TurnedBox(260, 194, 26, 44, 45), fill, edge, 6);
    p.RoundedRect(60, 40, 30, 40, 8, kSignalRed, Darker(kSignalRed, 0.55f), 4);  // a tag of red cloth
    return p.SavePng(file);
}

// A lantern: empty, with lamp oil in its fount, or lit.
bool Lantern(const fs::path& file, int state) {
    Painter p(320, 320);
    // State 0 is empty, 1 oiled and 2 lit; other values would draw the empty lantern. When lit,
    // the amber glass and a pale flame replace the wick and the oil level.
    bool lit = state == 2;
    if (lit) p.Glow(160, 180, 150, WithAlpha(kAmber, 0.5f));
    p.RoundedRect(118, 30, 84, 40, 18, WithAlpha(kSteel, 0), kSteel, 10);
    p.RoundedRect(96, 70, 128, 30, 10, Darker(kSteel, 0.8f), Darker(kSteel, 0.5f));
    p.RoundedRect(104, 100, 112, 150, 24, lit ? kAmber : WithAlpha(kFog, 0.35f), Darker(kSteel, 0.6f), 8);
    if (state == 1)
        p.RoundedRect(112, 200, 96, 44, 16, WithAlpha(kAmber, 0.75f), WithAlpha(kAmber, 0.75f), 0);
    if (!lit) p.RoundedRect(152, 150, 16, 50, 6, kPaper, Darker(kPaper, 0.6f), 3);  // the wick
    p.RoundedRect(96, 250, 128, 34, 10, Darker(kSteel, 0.8f), Darker(kSteel, 0.5f));
    if (lit) p.Circle(160, 180, 22, kPaper, kPaper, 0);
    return p.SavePng(file);
}

bool Kerosene(const fs::path& file) {
    Painter p(320, 320);
    p.RoundedRect(70, 100, 180, 200, 24, kSignalRed, Darker(kSignalRed, 0.55f), 8);
    p.RoundedRect(96, 150, 128, 90, 12, kPaper, Darker(kPaper, 0.6f), 5);
    p.Circle(160, 195, 26, kAmber, Darker(kAmber, 0.55f), 5);
    p.RoundedRect(90, 60, 60, 50, 10, Darker(kSteel, 0.7f), Darker(kSteel, 0.5f), 5);
    // Both ends of the handle rest on the can's top at y 100; the cap on the left overlaps that
    // edge too.
    Stroke(p, {{190, 100}, {200, 60}, {240, 60}, {250, 100}}, 14, Darker(kSteel, 0.8f), 4);
    return p.SavePng(file);
}

// ---- sounds

bool HornBlast(const fs::path& file, double seconds) {
    // The sound is made longer than the blast asked for: 0.35 gives tones of 0.65 in a sound of
    // 0.85. The three pitches stand about 1 to 1.5 to 2, a fifth and an octave over the lowest.
    Sound s(seconds + 0.5);
    s.Tone(0, seconds + 0.3, 110.0, 0.4, 1.2);
    s.Tone(0, seconds + 0.3, 164.8, 0.18, 1.6);
    s.Tone(0, seconds + 0.3, 220.0, 0.08, 2.0);
    return s.Save(file);
}

bool ChainRattle(const fs::path& file) {
    Sound s(0.7);
    // Seven short clinks start 0.07 apart and cycle through 1900, 2270 and 2640, so that no two in
    // a row sound alike. The last ends at 0.54, within the 0.7 of the sound.
    for (int i = 0; i < 7; ++i) s.Tone(i * 0.07, 0.12, 1900.0 + (i % 3) * 370, 0.16, 30);
    s.Noise(0, 0.6, 0.12, 6, 0.5);
    return s.Save(file);
}

bool Creak(const fs::path& file) {
    Sound s(0.9);
    // Two falling glides overlap, the higher one starting 0.1 later; both end at 0.7, before the
    // sound does.
    s.Glide(0, 0.7, 180, 120, 0.3, 2);
    s.Glide(0.1, 0.6, 270, 210, 0.12, 3);
    return s.Save(file);
}

bool FireWhoosh(const fs::path& file) {
    Sound s(1.2);
    // Noise makes the rush of air, and a low tone entering slightly later gives it body.
    s.Noise(0, 1.1, 0.45, 3, 0.06);
    s.Tone(0.05, 0.9, 98.0, 0.2, 3);
    return s.Save(file);
}

bool BucketClank(const fs::path& file) {
    Sound s(0.6);
    // Two tones in the ratio 2 to 3, the second a hundredth later, ring on after the short burst
    // of noise that marks the blow.
    s.Tone(0, 0.5, 520.0, 0.25, 9);
    s.Tone(0.01, 0.5, 780.0, 0.15, 11);
    s.Noise(0, 0.15, 0.15, 25, 0.4);
    return s.Save(file);
}

}  // namespace

bool GeneratePierAssets(const fs::path& content) {
    fs::path rooms = content / "images/rooms", items = content / "images/items", se = content / "sounds/se";
    // Results are joined with &=, which unlike && still makes the call on its right after an
    // earlier failure. One file that cannot be written thus does not keep the others from being
    // made, and the function returns false if any failed.
    bool ok = true;
    ok &= Pier(rooms / "pier.png");
    ok &= FogBand(rooms / "fog.png");
    ok &= FogHorn(rooms / "foghorn.png");
    ok &= KeeperBox(rooms / "keeper_box_closed.png", false);
    ok &= KeeperBox(rooms / "keeper_box_open.png", true);
    ok &= Boat(rooms / "boat.png");
    ok &= HutDoor(rooms / "hut_door_closed.png", false);
    ok &= HutDoor(rooms / "hut_door_open.png", true);
    ok &= Bucket(rooms / "bucket.png", false);
    ok &= Bucket(rooms / "bucket_lifted.png", true);
    ok &= LampPost(rooms / "lamp_post.png");
    ok &= Buoy(rooms / "buoy.png", false);
    ok &= Buoy(rooms / "buoy_lit.png", true);
    ok &= Beam(rooms / "beam.png");
    // The flag chooses the drawing and the name beside it is separate, so the two must be kept in
    // step in each such pair.
    ok &= Bollard(rooms / "bollard_locked.png", true);
    ok &= Bollard(rooms / "bollard.png", false);
    ok &= MooringChain(rooms / "mooring_chain.png");
    ok &= BoxCloseUp(rooms / "closeup_box.png", false);
    ok &= BoxCloseUp(rooms / "closeup_box_open.png", true);
    ok &= HornCloseUp(rooms / "closeup_horn.png");
    ok &= PullHandle(rooms / "pull_handle.png");
    ok &= PadlockCloseUp(rooms / "closeup_padlock.png");

    ok &= Hut(rooms / "hut.png");
    ok &= Stove(rooms / "stove.png", false);
    ok &= Stove(rooms / "stove_bright.png", true);
    ok &= Calendar(rooms / "calendar.png");
    ok &= CalendarCloseUp(rooms / "closeup_calendar.png");
    ok &= TideChart(rooms / "tide_chart.png");
    ok &= TideCloseUp(rooms / "closeup_tide.png");
    ok &= Logbook(rooms / "logbook.png");
    ok &= LogbookCloseUp(rooms / "closeup_logbook.png");
    ok &= SignalChart(rooms / "signal_chart.png");
    ok &= SignalCloseUp(rooms / "closeup_signal.png");
    ok &= Coat(rooms / "coat.png");
    ok &= PhotoFrame(rooms / "photo.png");
    ok &= RopeCoil(rooms / "rope_coil.png");

    ok &= HutKey(items / "hut_key.png");
    ok &= Lantern(items / "lantern_empty.png", 0);
    ok &= Lantern(items / "lantern_oiled.png", 1);
    ok &= Lantern(items / "lantern.png", 2);
    ok &= Kerosene(items / "kerosene.png");

    // The two lengths match the short and long marks in SignalCloseUp and need to stay clearly
    // apart for the ear.
    ok &= HornBlast(se / "horn_short.ogg", 0.35);
    ok &= HornBlast(se / "horn_long.ogg", 1.3);
    ok &= ChainRattle(se / "chain.ogg");
    ok &= Creak(se / "creak.ogg");
    ok &= FireWhoosh(se / "fire.ogg");
    ok &= BucketClank(se / "bucket.ogg");
    // The lighthouse's answer: a bright held chord.
    ok &= Chime(se / "beam.ogg", {523.25, 659.25, 783.99, 1046.5, 1318.5}, 0.12, 0.2, 1.4, 2.5);
    return ok;
}

}  // namespace gh::gen
