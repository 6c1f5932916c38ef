/*
 * Paints the pictures and builds the sounds of the clock tower's machine room and belfry, and
 * saves them below the content folder. A picture's function makes a Painter, lays shapes on it
 * from back to front and saves a PNG; a sound's function adds tones and noise to a Sound and saves
 * that. Positions are in pixels with y growing downwards, and a later shape covers an earlier one,
 * so the order of calls is part of the drawing. GenerateClockTowerAssets runs them all and reports
 * whether every file was saved.
 */
#include "tools/gen/ClockTowerArt.h"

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

// Turns degrees into the radians that std::sin and std::cos take. Angles handed to Turned and
// TurnedBox stay in degrees.
constexpr float kDegree = std::numbers::pi_v<float> / 180;

void StoneWall(Painter& p, float y0, float y1, Color base) {
    // Only a row's top is held against y1, so the last row may reach past it: from 20 to 1420 the
    // last one starts at 1364 and its stones end at 1444. Both rooms paint their floor afterwards,
    // over that overhang.
    for (int row = 0; row * 84.f + y0 < y1; ++row)
        for (int col = -1; col < 8; ++col) {
            // Odd rows shift by half a stone, 75 of 150. Starting at column -1 fills the gap this
            // leaves at the left edge, and column 7 reaches past the right edge of a picture 1080
            // wide.
            float x = col * 150.f + (row % 2) * 75.f, y = y0 + row * 84.f;
            // Stones of 142 by 76 in cells of 150 by 84 leave joints 8 wide, where the background
            // shows. The shade steps through 0.85, 0.89 and 0.93 by row and column; the one
            // negative remainder, at row 0 and column -1, falls on a stone outside the picture.
            p.RoundedRect(x + 4, y + 4, 142, 76, 10, Darker(base, 0.85f + 0.04f * ((row + col) % 3)),
                          Darker(base, 0.6f), 4);
        }
}

// A round window of the clock seen from inside: the glass lit by the sky before dawn.
void ClockGlass(Painter& p, float cx, float cy, float r) {
    // The frame is a larger disc behind the glass, so 34 pixels of it show all round.
    p.Circle(cx, cy, r + 34, Darker(kWood, 0.55f), Darker(kWood, 0.4f), 10);
    p.Circle(cx, cy, r, Brighter(kDawnBlue, 0.08f), Darker(kWood, 0.4f), 6);
    p.Glow(cx, cy + r * 0.3f, r * 1.1f, WithAlpha(kDawnRose, 0.18f));
    p.Glow(cx, cy, r * 0.9f, WithAlpha(kFog, 0.14f));
    for (int i = 0; i < 12; ++i) {
        // Sine for x and minus cosine for y put mark 0 at the top and go clockwise: i = 3 is 90
        // degrees, straight to the right. Every third mark is larger.
        float a = i * 30 * kDegree;
        p.Circle(cx + (r - 40) * std::sin(a), cy - (r - 40) * std::cos(a), i % 3 == 0 ? 16 : 9,
                 WithAlpha(kNavy, 0.55f), WithAlpha(kNavy, 0.55f), 0);
    }
    // The bars come after the marks and cross the four large ones, which still show on both sides:
    // radius 16 against a half width of 6. The gear then hides the point where the bars meet.
    p.FillRect(cx - 6, cy - r, 12, r * 2, WithAlpha(Darker(kWood, 0.5f), 0.8f));
    p.FillRect(cx - r, cy - 6, r * 2, 12, WithAlpha(Darker(kWood, 0.5f), 0.8f));
    GearShape(p, cx, cy, 62, Darker(kBrass, 0.8f));
}

// ---- the machine room

bool MachineRoom(const fs::path& file) {
    Painter p(1080, 1920, Darker(kSlate, 0.72f));
    // The wall has to come first, as everything else in the room stands in front of it.
    StoneWall(p, 20, 1420, Darker(kSlate, 0.75f));
    p.FillRect(0, 150, 1080, 40, Darker(kWood, 0.6f));  // beam
    ClockGlass(p, 560, 600, 300);
    // The hatch up to the belfry, over the ladder at the left.
    p.RoundedRect(30, 200, 220, 70, 8, Darker(kNavy, 0.8f), Darker(kWood, 0.45f), 6);
    // The gear train behind the small door, in its wooden frame.
    p.RoundedRect(40, 1040, 430, 380, 16, Darker(kWood, 0.7f), Darker(kWood, 0.45f), 8);
    GearShape(p, 130, 1110, 60, Darker(kBrass, 0.7f), 10);
    GearShape(p, 420, 1130, 44, Darker(kSteel, 0.6f), 20);
    // The workbench on the right.
    p.RoundedRect(600, 1160, 460, 44, 10, kWood, Darker(kWood, 0.55f), 6);
    for (float x : {630.f, 1010.f})
        p.RoundedRect(x, 1200, 32, 230, 8, Darker(kWood, 0.8f), Darker(kWood, 0.55f), 5);
    // A small lamp on the wall, the room's warm light.
    p.Glow(930, 760, 240, WithAlpha(kAmber, 0.16f));
    p.RoundedRect(905, 730, 50, 60, 14, kAmber, Darker(kAmber, 0.55f), 4);
    p.RoundedRect(915, 700, 30, 34, 6, Darker(kSteel, 0.6f), Darker(kSteel, 0.45f), 3);
    // Floor and its boards.
    p.RoundedRect(-20, 1420, 1120, 560, 0, kSlate, Darker(kSlate), 6);
    // Seven lines, 66 apart, run from 1480 to 1876 and mark the boards down to the bottom of the
    // picture.
    for (int i = 0; i < 7; ++i) p.FillRect(0, 1480 + i * 66.f, 1080, 4, Darker(kSlate, 0.85f));
    // Painted last, this strip from 1400 to 1424 covers the seam where wall and floor meet at
    // 1420.
    p.FillRect(0, 1400, 1080, 24, Darker(kWood, 0.7f));
    return p.SavePng(file);
}

bool Ladder(const fs::path& file) {
    Painter p(180, 750);
    for (float x : {30.f, 150.f}) p.RoundedRect(x - 14, 0, 28, 750, 10, kWood, Darker(kWood, 0.55f), 5);
    // The rungs run from the middle of one rail to the middle of the other and lie over both. Nine
    // of them, 80 apart, have their tops at 50 to 690 and so stay within the height of 750.
    for (int i = 0; i < 9; ++i)
        p.RoundedRect(30, 50 + i * 80.f, 120, 20, 6, Darker(kWood, 0.85f), Darker(kWood, 0.55f), 4);
    return p.SavePng(file);
}

// Both states share the canvas size and the outer frame, so exchanging one picture for the other
// leaves the frame where it was.
bool GearDoor(const fs::path& file, bool open) {
    Painter p(260, 260);
    p.RoundedRect(10, 10, 240, 240, 20, Darker(kWood, 0.8f), Darker(kWood, 0.55f));
    if (open) {
        p.RoundedRect(30, 30, 200, 200, 14, Darker(kNavy, 0.7f), Darker(kNavy, 0.55f), 4);
    } else {
        p.RoundedRect(30, 30, 200, 200, 14, Brighter(kTeal, 0.05f), Darker(kTeal, 0.55f));
        p.Circle(200, 130, 14, kBrass, Darker(kBrass, 0.55f), 4);
        // A sun rising over the sea, painted on the door: it opens at sunrise.
        p.RoundedRect(60, 70, 110, 110, 14, Darker(kNavy, 0.7f), Darker(kTeal, 0.5f), 3);
        for (int i = 0; i < 5; ++i) {
            // Five rays fan out from -60 to 60 degrees around straight up, 38 from the sun's
            // centre at (115, 140). The middle one, i = 2, sits at (115, 102). Each is turned by
            // its own angle, so it points away from the sun.
            float a = (-60 + i * 30.f) * kDegree;
            p.Polygon(TurnedBox(115 + 38 * std::sin(a), 140 - 38 * std::cos(a), 6, 16, -60 + i * 30.f),
                      kAmber, kAmber, 0);
        }
        p.Circle(115, 140, 22, kAmber, Darker(kAmber, 0.6f), 3);
        // The sea starts at the height of the sun's centre and is painted over it, so only the
        // upper half of the disc shows above the water.
        p.FillRect(62, 140, 106, 38, Darker(kTeal, 0.6f));
        for (float y : {150.f, 162.f}) p.FillRect(76, y, 78, 3, WithAlpha(kPaper, 0.5f));
    }
    return p.SavePng(file);
}

bool Gear(const fs::path& file) {
    Painter p(320, 320);
    GearShape(p, 160, 160, 100, kBrass);
    return p.SavePng(file);
}

// Open or closed, the box ends at y = 170 (70 + 100 or 50 + 120), so it stands on the same spot in
// both pictures. The open one starts lower to make room for the raised lid.
bool Toolbox(const fs::path& file, bool open) {
    Painter p(260, 180);
    if (open) {
        p.Polygon({{20, 80}, {240, 80}, {220, 20}, {40, 20}}, Darker(kSignalRed, 0.6f),
                  Darker(kSignalRed, 0.45f), 5);
        p.RoundedRect(10, 70, 240, 100, 12, kSignalRed, Darker(kSignalRed, 0.55f), 6);
        p.RoundedRect(30, 82, 200, 30, 6, Darker(kNavy, 0.8f), Darker(kSignalRed, 0.45f), 3);
        return p.SavePng(file);
    }
    p.RoundedRect(10, 50, 240, 120, 12, kSignalRed, Darker(kSignalRed, 0.55f), 6);
    p.RoundedRect(10, 50, 240, 30, 10, Brighter(kSignalRed, 0.06f), Darker(kSignalRed, 0.55f), 6);
    Stroke(p, Arc(130, 50, 50, 200, 340, 16), 10, Darker(kSteel, 0.7f), 3);
    p.RoundedRect(114, 70, 32, 22, 5, kBrass, Darker(kBrass, 0.55f), 3);
    return p.SavePng(file);
}

bool ToolboxCloseUp(const fs::path& file) {
    Painter p(900, 700);
    p.RoundedRect(20, 120, 860, 560, 30, kSignalRed, Darker(kSignalRed, 0.55f), 10);
    p.RoundedRect(60, 150, 780, 500, 18, Darker(kNavy, 0.85f), Darker(kSignalRed, 0.45f), 6);
    // The lid comes after the box and ends at 130, over the box's upper edge at 120, so no gap
    // shows at the hinge.
    p.Polygon({{40, 130}, {860, 130}, {800, 20}, {100, 20}}, Darker(kSignalRed, 0.6f),
              Darker(kSignalRed, 0.45f), 8);
    // Tools along the left: two drivers and tweezers, an oiler at the right.
    for (auto [x, c] : {std::pair{130.f, kTeal}, {200.f, kAmber}}) {
        // `x` is the tool's middle line: the handle reaches 18 to each side and the blade 5,
        // starting where the handle ends at 310.
        p.RoundedRect(x - 18, 190, 36, 120, 12, c, Darker(c, 0.55f), 4);
        p.RoundedRect(x - 5, 310, 10, 150, 4, kSteel, Darker(kSteel, 0.55f), 3);
    }
    // The tweezers are two slim shapes, apart at the top and overlapping from x = 284 to 296 at y
    // = 470, where their tips meet.
    p.Polygon({{270, 190}, {290, 190}, {300, 470}, {284, 470}}, kSteel, Darker(kSteel, 0.55f), 3);
    p.Polygon({{300, 190}, {320, 190}, {296, 470}, {284, 470}}, kSteel, Darker(kSteel, 0.55f), 3);
    p.RoundedRect(660, 380, 130, 150, 26, kTeal, Darker(kTeal, 0.55f), 5);
    p.Polygon({{700, 390}, {740, 390}, {790, 250}, {776, 244}}, kBrass, Darker(kBrass, 0.55f), 4);
    GearShape(p, 200, 560, 40, Darker(kSteel, 0.7f), 8);
    GearShape(p, 300, 590, 28, Darker(kBrass, 0.8f), 20);
    return p.SavePng(file);
}

bool Notebook(const fs::path& file) {
    Painter p(200, 120);
    p.Polygon({{10, 100}, {190, 100}, {176, 20}, {24, 20}}, kTeal, Darker(kTeal, 0.5f), 5);
    p.Polygon({{24, 92}, {98, 92}, {94, 28}, {32, 28}}, kPaper, Darker(kPaper, 0.6f), 3);
    p.Polygon({{102, 92}, {176, 92}, {168, 28}, {106, 28}}, kPaper, Darker(kPaper, 0.6f), 3);
    for (int i = 0; i < 4; ++i) {
        // Four lines per page at y = 42, 54, 66 and 78, all above the pages' lower edge at 92.
        p.FillRect(40, 42 + i * 12.f, 48, 3, WithAlpha(kInk, 0.5f));
        p.FillRect(114, 42 + i * 12.f, 48, 3, WithAlpha(kInk, 0.5f));
    }
    return p.SavePng(file);
}

bool NotebookCloseUp(const fs::path& file) {
    Painter p(980, 760);
    p.RoundedRect(10, 20, 960, 720, 30, kTeal, Darker(kTeal, 0.5f), 8);
    p.RoundedRect(40, 46, 440, 666, 14, kPaper, Darker(kPaper, 0.6f), 4);
    p.RoundedRect(500, 46, 440, 666, 14, kPaper, Darker(kPaper, 0.6f), 4);
    p.FillRect(484, 46, 12, 666, Darker(kPaper, 0.7f));
    // A little drawing on the right page: three gears, their marks up.
    for (int i = 0; i < 3; ++i) GearShape(p, 600 + i * 120.f, 620, 44, Darker(kPaper, 0.7f), 0, 0);
    return p.SavePng(file);
}

// The setting dial behind the great clock's face; the hands and numerals are laid over it.
bool ClockCloseUp(const fs::path& file) {
    Painter p(820, 820);
    p.Circle(410, 410, 400, kBrass, Darker(kBrass, 0.55f), 10);
    p.Circle(410, 410, 350, kPaper, Darker(kPaper, 0.55f), 6);
    for (int i = 0; i < 60; ++i) {
        float a = i * 6 * kDegree;
        bool hour = i % 5 == 0;
        // Each mark is set 325 from the centre and turned by its own angle, so its long side runs
        // along the radius: i = 15 lands at (735, 410), turned by 90 degrees. Every fifth mark is
        // wider and longer, for the hours.
        p.Polygon(TurnedBox(410 + 325 * std::sin(a), 410 - 325 * std::cos(a), hour ? 10 : 4, hour ? 30 : 16,
                            i * 6.f),
                  kInk, kInk, 0);
    }
    return p.SavePng(file);
}

// A hand of the setting dial pointing at `step` of 12: the short hour hand or the long minute hand.
bool DialHand(const fs::path& file, int step, bool minute) {
    // Size and centre are those of ClockCloseUp, so a hand laid over the dial at the same place
    // turns about its middle. A step is 30 degrees for either hand: step 3 points right, which is
    // three o'clock for the hour hand and a quarter past for the minute hand.
    Painter p(820, 820);
    float a = step * 30.f;
    if (minute) {
        p.Polygon(Turned(410, 410, 18, 250, a, 30), kNavy, Darker(kNavy, 0.6f), 4);
    } else {
        p.Polygon(Turned(410, 410, 32, 175, a, 24), Darker(kSignalRed, 0.8f), Darker(kSignalRed, 0.5f), 5);
        // The hub belongs to the hour hand's picture alone; the minute hand's has none.
        p.Circle(410, 410, 30, kBrass, Darker(kBrass, 0.55f), 5);
    }
    return p.SavePng(file);
}

// A knob to set one hand; the scene writes its word on the plate.
bool Knob(const fs::path& file) {
    Painter p(180, 180);
    GearShape(p, 90, 90, 62, Darker(kBrass, 0.9f));
    p.Circle(90, 90, 46, kPaper, Darker(kPaper, 0.55f), 5);
    return p.SavePng(file);
}

// ---- the belfry

bool Belfry(const fs::path& file) {
    Painter p(1080, 1920, Darker(kSlate, 0.7f));
    StoneWall(p, 20, 1300, Darker(kSlate, 0.72f));
    // The sky before dawn through the two arches: deep blue above, a rose glow low in the east.
    auto sky = [&](float x0, float x1) {
        // An arch is a disc standing on a rectangle, painted first in stone and 14 larger on each
        // side, then again as sky. For 120 to 480 the middle is 300, the sky's radius 180 and the
        // stone's 194.
        p.Circle((x0 + x1) / 2, 330, (x1 - x0) / 2 + 14, Darker(kSlate, 0.6f), Darker(kSlate, 0.45f), 8);
        p.RoundedRect(x0 - 14, 330, x1 - x0 + 28, 834, 0, Darker(kSlate, 0.6f), Darker(kSlate, 0.45f), 8);
        p.Circle((x0 + x1) / 2, 330, (x1 - x0) / 2, Darker(kNavy, 0.9f), Darker(kNavy, 0.9f), 0);
        for (int i = 0; i < 24; ++i) {
            // t runs from 0 in the top strip to 1 in the last, fading from navy to the blue of
            // dawn. Strips are 35 high but only 34 apart, so each overlaps the next and no line of
            // the background shows between them.
            float t = i / 23.f;
            Color c{Lerp(Darker(kNavy, 0.9f).r, kDawnBlue.r, t), Lerp(Darker(kNavy, 0.9f).g, kDawnBlue.g, t),
                    Lerp(Darker(kNavy, 0.9f).b, kDawnBlue.b, t)};
            p.FillRect(x0, 300 + i * 34.f, x1 - x0, 35, c);
        }
        p.Glow((x0 + x1) / 2, 1080, 420, WithAlpha(kDawnRose, 0.32f));
        // The last argument follows from the arch's left edge, 123 for one and 603 for the other,
        // so the two skies do not share it.
        Stars(p, x0, 320, x1 - x0, 320, 10, static_cast<unsigned>(x0) + 3);
    };
    sky(120, 480);
    sky(600, 960);
    // The town far below: roofs, the harbour, the lighthouse on its point in the left arch.
    for (int i = 0; i < 9; ++i) {
        // The remainder gives uneven heights that are the same on every run: 50, 87, 54 and 91 for
        // the first four houses.
        float x = 110 + i * 100.f, h = 50 + (i * 37) % 70;
        p.Polygon({{x, 1130}, {x + 90, 1130}, {x + 90, 1130 - h}, {x + 45, 1090 - h}, {x, 1130 - h}},
                  Darker(kSlate, 0.55f), Darker(kSlate, 0.45f), 3);
        p.RoundedRect(x + 35, 1110 - h * 0.5f, 18, 18, 3, WithAlpha(kAmber, 0.35f), WithAlpha(kAmber, 0.35f),
                      0);
    }
    p.FillRect(120, 1130, 840, 40, Darker(kTeal, 0.45f));
    p.Glow(220, 1010, 60, WithAlpha(kAmber, 0.6f));
    p.RoundedRect(212, 1000, 16, 70, 4, Darker(kPaper, 0.7f), Darker(kPaper, 0.5f), 2);
    // The beam the bell hangs from, across the arches.
    p.RoundedRect(60, 236, 960, 60, 10, Darker(kWood, 0.7f), Darker(kWood, 0.5f), 6);
    // Sills and the floor.
    for (float x : {110.f, 590.f})
        p.RoundedRect(x, 1150, 380, 34, 8, Darker(kSlate, 0.6f), Darker(kSlate, 0.45f), 5);
    // Starting at -20 and 1120 wide, the floor keeps its side outlines outside the picture. It
    // also hides the wall's last row, which reaches below 1300.
    p.RoundedRect(-20, 1300, 1120, 660, 0, Darker(kWood, 0.8f), Darker(kWood, 0.55f), 6);
    for (int i = 0; i < 7; ++i) p.FillRect(0, 1360 + i * 70.f, 1080, 5, Darker(kWood, 0.66f));
    // The hatch down to the machine room.
    p.RoundedRect(70, 1480, 240, 120, 10, Darker(kNavy, 0.85f), Darker(kWood, 0.45f), 6);
    return p.SavePng(file);
}

// The morning over the arches once the bell has rung: warm light low in the sky, the stars gone.
bool DawnLight(const fs::path& file) {
    Painter p(1080, 900);
    // The left edges and the width of 360 are those of Belfry's two arches, so the light falls on
    // their sky when the pictures share their left edge and scale.
    for (float x0 : {120.f, 600.f}) {
        // The strips grow stronger downwards, from an opacity of 0.04 at the top to 0.425 in the
        // twelfth, which puts the light low in the sky.
        for (int i = 0; i < 12; ++i)
            p.FillRect(x0, 120 + i * 70.f, 360, 71,
                       WithAlpha(Brighter(kDawnRose, 0.05f), 0.04f + 0.035f * static_cast<float>(i)));
        p.Glow(x0 + 180, 860, 380, WithAlpha(kAmber, 0.45f));
    }
    return p.SavePng(file);
}

bool GreatBell(const fs::path& file) {
    Painter p(460, 480);
    p.RoundedRect(190, 0, 80, 60, 14, Darker(kBrass, 0.7f), Darker(kBrass, 0.5f), 5);
    p.Circle(230, 130, 110, kBrass, Darker(kBrass, 0.55f), 8);
    p.Polygon({{126, 150}, {334, 150}, {400, 400}, {60, 400}}, kBrass, Darker(kBrass, 0.55f), 8);
    // Dome and body were each painted with an outline, which leaves lines across the metal where
    // they overlap. This smaller disc and the band after it, in plain brass, cover those lines so
    // that the bell looks like one piece. They have to come before the highlight, which they would
    // hide.
    p.Circle(230, 130, 100, kBrass, kBrass, 0);
    p.Polygon({{134, 140}, {326, 140}, {336, 190}, {124, 190}}, kBrass, kBrass, 0);
    p.Polygon({{150, 120}, {180, 120}, {130, 380}, {100, 380}}, WithAlpha(kWhite, 0.16f),
              WithAlpha(kWhite, 0), 0);
    p.RoundedRect(30, 390, 400, 44, 18, Darker(kBrass, 0.85f), Darker(kBrass, 0.55f), 6);
    for (float x : {120.f, 230.f, 340.f})
        p.Circle(x, 300, 10, Darker(kBrass, 0.75f), Darker(kBrass, 0.6f), 3);
    p.Circle(230, 450, 24, Darker(kSteel, 0.6f), Darker(kSteel, 0.45f), 5);  // the clapper
    return p.SavePng(file);
}

bool BellRope(const fs::path& file) {
    Painter p(60, 300);
    std::vector<Vec2> line;
    // Thirteen points, 20 apart, run from y = 6 down to 246 and sway up to 6 to either side. The
    // frayed strands start at that last height.
    for (int i = 0; i <= 12; ++i) line.push_back({30 + 6 * std::sin(i * 0.7f), 6 + i * 20.f});
    Stroke(p, line, 12, kBrass, 4);
    // Frayed where it snapped.
    for (float dx : {-10.f, 0.f, 10.f}) Stroke(p, {{30, 246}, {30 + dx, 286}}, 4, Darker(kBrass, 0.85f), 2);
    return p.SavePng(file);
}

bool Pigeons(const fs::path& file) {
    Painter p(140, 110);
    for (auto [x, s] : {std::pair{40.f, 1.f}, {100.f, 0.85f}}) {
        // `s` scales a bird's widths and its offsets from x, while the tops keep their height: the
        // second body starts at 50 like the first but ends at 87.4 and not at 94.
        p.RoundedRect(x - 28 * s, 50, 56 * s, 44 * s, 22 * s, Darker(kFog, 0.7f), Darker(kFog, 0.5f), 3);
        p.Circle(x + 18 * s, 44, 14 * s, Darker(kFog, 0.75f), Darker(kFog, 0.5f), 3);
        p.Polygon({{x + 30 * s, 42}, {x + 42 * s, 46}, {x + 30 * s, 50}}, kAmber, Darker(kAmber, 0.6f), 0);
        p.Circle(x + 22 * s, 41, 2.5f, kInk, kInk, 0);
    }
    return p.SavePng(file);
}

// Half a page of the almanac: the paper down to (or from) its torn edge, with ragged teeth of
// paper past it.
void TornPage(Painter& p, float x, float y, float w, float h, bool upper) {
    // `edge` is the torn side: the bottom of an upper half, the top of a lower one. The plain
    // paper stops 6 short of it and the teeth fill the rest.
    float edge = upper ? y + h : y;
    p.RoundedRect(x, upper ? y : y + 6, w, h - 6, 0, kPaper, Darker(kPaper, 0.7f), 2);
    int teeth = 9;
    float tw = w / teeth;
    for (int i = 0; i < teeth; ++i) {
        // The depth goes through 8, 13 and 18, so the tips end 2, 7 or 12 past the edge. An upper
        // half from y = 30 with a height of 150 has its edge at 180 and its longest teeth at 192;
        // callers need to leave that much room.
        float x0 = x + i * tw, depth = 8 + (i % 3) * 5.f;
        float tip = upper ? edge + depth - 6 : edge - depth + 6;
        p.Polygon({{x0, edge - (upper ? 6 : -6)}, {x0 + tw, edge - (upper ? 6 : -6)}, {x0 + tw * 0.55f, tip}},
                  kPaper, kPaper, 0);
    }
}

bool AlmanacOnPillar(const fs::path& file) {
    Painter p(120, 160);
    p.RoundedRect(14, 14, 92, 10, 3, WithAlpha(kInk, 0.3f), WithAlpha(kInk, 0.3f), 0);
    TornPage(p, 14, 20, 92, 110, true);
    // The red head is painted over the finished page, since TornPage draws bare paper only.
    p.RoundedRect(14, 20, 92, 28, 0, kSignalRed, kSignalRed, 0);
    for (int i = 0; i < 3; ++i) p.FillRect(26, 62 + i * 16.f, 66, 4, WithAlpha(kInk, 0.5f));
    p.Circle(60, 16, 6, kSteel, Darker(kSteel, 0.5f), 2);
    return p.SavePng(file);
}

bool AlmanacItem(const fs::path& file, int part) {
    Painter p(320, 320);
    // 0: the upper half, 1: the lower half, 2: both halves laid together along the tear.
    if (part == 2) {
        p.RoundedRect(60, 30, 200, 270, 0, kPaper, Darker(kPaper, 0.7f), 2);
        std::vector<Vec2> tear;
        // Ten points across the page's full width of 200 switch between y = 166 and 180, which
        // makes the zigzag of the tear.
        for (int i = 0; i <= 9; ++i) tear.push_back({60 + i * 200 / 9.f, 172 + (i % 2 ? 8.f : -6.f)});
        Stroke(p, tear, 3, Darker(kPaper, 0.75f), 0);
    }
    if (part == 0) TornPage(p, 60, 30, 200, 150, true);
    if (part == 1) TornPage(p, 60, 130, 200, 150, false);
    // The head and its two lines belong to the upper half, so they appear on parts 0 and 2, at the
    // same place because both pages start at y = 30.
    if (part != 1) {
        p.RoundedRect(60, 30, 200, 44, 0, kSignalRed, kSignalRed, 0);
        p.FillRect(90, 100, 140, 8, WithAlpha(kInk, 0.6f));
        p.FillRect(90, 130, 90, 8, WithAlpha(kInk, 0.6f));
    }
    if (part != 0) {
        // The lower half's lines keep their distance from where that half begins: at 170 and 202
        // on the single half, at 210 and 242 on the joined page, just below the tear.
        float y = part == 2 ? 170 : 130;
        p.FillRect(150, y + 40, 80, 8, WithAlpha(kInk, 0.6f));
        p.FillRect(150, y + 72, 80, 8, WithAlpha(kInk, 0.6f));
    }
    return p.SavePng(file);
}

bool BellMachine(const fs::path& file, bool fitted) {
    Painter p(420, 340);
    p.RoundedRect(20, 60, 380, 260, 26, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(40, 90, 340, 200, 18, Darker(kTeal, 0.7f), Darker(kTeal, 0.5f), 4);
    GearShape(p, 100, 190, 46, Darker(kBrass, 0.85f));
    GearShape(p, 320, 190, 46, Darker(kBrass, 0.85f), 18);
    // Only the middle place differs between the two pictures: a bright gear when fitted, otherwise
    // an amber ring with a fully transparent inside, so the case shows through.
    if (fitted)
        GearShape(p, 210, 190, 46, kBrass, 9);
    else
        p.Circle(210, 190, 34, WithAlpha(kPaper, 0), WithAlpha(kAmber, 0.9f), 6);
    p.RoundedRect(180, 10, 60, 70, 14, kBrass, Darker(kBrass, 0.55f));
    return p.SavePng(file);
}

bool BellMachineCloseUp(const fs::path& file) {
    Painter p(960, 860);
    p.RoundedRect(20, 120, 920, 720, 40, kTeal, Darker(kTeal, 0.55f), 10);
    p.RoundedRect(60, 160, 840, 640, 26, Darker(kTeal, 0.7f), Darker(kTeal, 0.5f), 6);
    // The hammer's arm, up to the bell above.
    p.RoundedRect(450, 0, 60, 200, 18, kBrass, Darker(kBrass, 0.55f), 6);
    p.RoundedRect(400, 150, 160, 70, 20, Darker(kBrass, 0.85f), Darker(kBrass, 0.55f), 6);
    // A shaft joins the three axles.
    p.RoundedRect(150, 494, 660, 32, 14, Darker(kSteel, 0.45f), Darker(kSteel, 0.35f), 4);
    // The axles come after the shaft so that their discs cover it. They are 270 apart, and the red
    // marks below use the same three x values; change them together.
    for (float x : {210.f, 480.f, 750.f})
        p.Circle(x, 510, 36, Darker(kSteel, 0.55f), Darker(kSteel, 0.4f), 5);
    // Three red marks painted above the axles: where the gears' marks belong.
    for (float x : {210.f, 480.f, 750.f})
        p.Polygon({{x - 16, 310}, {x + 16, 310}, {x, 338}}, kSignalRed, Darker(kSignalRed, 0.55f), 3);
    // The maker's plate at the foot; the scene writes on it.
    p.RoundedRect(300, 700, 360, 70, 14, kBrass, Darker(kBrass, 0.55f), 5);
    for (float x : {318.f, 642.f}) p.Circle(x, 735, 6, Darker(kBrass, 0.6f), Darker(kBrass, 0.5f), 0);
    return p.SavePng(file);
}

// A gear of the bell machine with its red mark at `quarter` (0 up, then clockwise).
bool MarkedGear(const fs::path& file, int quarter) {
    Painter p(290, 290);
    // The last argument places the mark: quarter 1 is 90 degrees, to the right. Centred at its own
    // size on an axle of the close-up, at y = 510, the picture reaches up to 365 and stays clear
    // of the red marks, which end at 338.
    GearShape(p, 145, 145, 112, kBrass, quarter * 9.f, quarter * 90.f);
    return p.SavePng(file);
}

bool EmptyAxle(const fs::path& file) {
    Painter p(200, 200);
    p.Circle(100, 100, 80, WithAlpha(kNavy, 0.5f), WithAlpha(kAmber, 0.9f), 6);
    // Radius and colours match the axles in BellMachineCloseUp, and the ring around it has the
    // amber of the empty place in BellMachine.
    p.Circle(100, 100, 36, Darker(kSteel, 0.55f), Darker(kSteel, 0.4f), 5);
    return p.SavePng(file);
}

// ---- sounds

bool Tick(const fs::path& file) {
    Sound s(0.15);
    s.Tone(0, 0.06, 2400.0, 0.25, 70);
    s.Noise(0, 0.04, 0.18, 90, 0.6);
    return s.Save(file);
}

bool GearClack(const fs::path& file) {
    Sound s(0.35);
    s.Tone(0, 0.12, 820.0, 0.22, 35);
    // The second, lower tone starts 0.07 after the first, so the clack is heard as two quick
    // strikes over the low tone added last.
    s.Tone(0.07, 0.12, 620.0, 0.2, 35);
    s.Noise(0, 0.1, 0.16, 40, 0.5);
    s.Tone(0, 0.3, 140.0, 0.2, 12);
    return s.Save(file);
}

bool BellKnock(const fs::path& file) {
    Sound s(1.0);
    s.Tone(0, 0.9, 196.0, 0.3, 5);
    s.Tone(0, 0.7, 466.0, 0.12, 7);
    s.Noise(0, 0.05, 0.18, 60, 0.3);
    return s.Save(file);
}

bool Coo(const fs::path& file) {
    Sound s(0.8);
    // Two falling calls: the first ends at 0.3, the second runs from 0.36 to 0.72 and starts and
    // ends a little lower, within the sound's length of 0.8.
    s.Glide(0, 0.3, 430, 360, 0.22, 3);
    s.Glide(0.36, 0.36, 420, 340, 0.2, 3);
    return s.Save(file);
}

}  // namespace

bool GenerateClockTowerAssets(const fs::path& content) {
    fs::path rooms = content / "images/rooms", items = content / "images/items", se = content / "sounds/se";
    bool ok = true;
    // `&=` calls its right side whatever `ok` holds, so one file that cannot be saved does not
    // keep the others from being made. With && everything after the first failure would be
    // skipped.
    ok &= MachineRoom(rooms / "clock_tower.png");
    ok &= Ladder(rooms / "ladder.png");
    ok &= GearDoor(rooms / "gear_door_closed.png", false);
    ok &= GearDoor(rooms / "gear_door_open.png", true);
    ok &= Toolbox(rooms / "toolbox_closed.png", false);
    ok &= Toolbox(rooms / "toolbox_open.png", true);
    ok &= ToolboxCloseUp(rooms / "closeup_toolbox.png");
    ok &= Notebook(rooms / "notebook.png");
    ok &= NotebookCloseUp(rooms / "closeup_notebook.png");
    ok &= ClockCloseUp(rooms / "closeup_clock.png");
    // Files are numbered by step and not by minute: hour_3.png and minute_3.png both point right,
    // and step 0 points up.
    for (int i = 0; i < 12; ++i) {
        ok &= DialHand(rooms / ("hour_" + std::to_string(i) + ".png"), i, false);
        ok &= DialHand(rooms / ("minute_" + std::to_string(i) + ".png"), i, true);
    }
    ok &= Knob(rooms / "knob.png");

    ok &= Belfry(rooms / "belfry.png");
    ok &= GreatBell(rooms / "great_bell.png");
    ok &= DawnLight(rooms / "dawn_light.png");
    ok &= BellRope(rooms / "bell_rope.png");
    ok &= Pigeons(rooms / "pigeons.png");
    ok &= AlmanacOnPillar(rooms / "almanac.png");
    ok &= BellMachine(rooms / "bell_machine.png", false);
    ok &= BellMachine(rooms / "bell_machine_fitted.png", true);
    ok &= BellMachineCloseUp(rooms / "closeup_bell_machine.png");
    // The number in the name is the quarter the mark points to, 0 to 3 clockwise from the top.
    for (int q = 0; q < 4; ++q) ok &= MarkedGear(rooms / ("bell_gear_" + std::to_string(q) + ".png"), q);
    ok &= EmptyAxle(rooms / "axle.png");

    ok &= Gear(items / "gear.png");
    ok &= AlmanacItem(items / "almanac_top.png", 0);
    ok &= AlmanacItem(items / "almanac_bottom.png", 1);
    ok &= AlmanacItem(items / "almanac_page.png", 2);

    ok &= Tick(se / "tick.ogg");
    ok &= GearClack(se / "gear.ogg");
    ok &= BellKnock(se / "bell_knock.ogg");
    ok &= Coo(se / "coo.ogg");
    // The bell's three strokes share one pitch, 392, an octave above the 196 of the dull
    // BellKnock.
    ok &= Chime(se / "great_bell.ogg", {392.0, 392.0, 392.0}, 0.9, 0.4, 1.6, 3);
    return ok;
}

}  // namespace gh::gen
