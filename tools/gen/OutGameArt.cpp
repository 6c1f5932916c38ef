/*
 * Paints the title art, buttons, icons, windows, backgrounds, framed story panels and a postcard
 * from flat shapes, writes each picture as a PNG under images/outgame, and adds one chime.
 * GenerateOutGameAssets calls one painter function per picture; each sets up its own canvas,
 * paints it from back to front, saves it and returns whether that worked. Stars, Sky, Sea, Tower
 * and Town are scene pieces painted onto the caller's canvas, so the order of the calls decides
 * what covers what. Random placement comes only from fixed seeds passed down by the callers, so a
 * scene keeps its layout from run to run.
 */
#include "tools/gen/OutGameArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/gen/Painter.h"
#include "tools/gen/SharedArt.h"

namespace gh::gen {

using namespace palette;

namespace {

namespace fs = std::filesystem;

constexpr Color kDawn{0xE8 / 255.f, 0x9A / 255.f, 0x7A / 255.f};

// Steps a linear congruential generator in place and returns 0 to 999. The multiplication wraps,
// which is well defined for unsigned. The low eight bits are shifted away because in such a
// generator they repeat after short cycles. Callers divide by 1000 to get a fraction from 0 up to
// but not including 1.
unsigned Next(unsigned& seed) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % 1000;
}

// Scatters count dots over the rectangle, taking two numbers per star, x before y. The seed is a
// copy, so the caller's value stays put and the same seed gives the same sky. Radii cycle through
// 2.5, 3.5 and 4.5 so that the stars don't look uniform.
void Stars(Painter& p, float x0, float y0, float w, float h, int count, unsigned seed) {
    for (int i = 0; i < count; ++i) {
        float x = x0 + static_cast<float>(Next(seed)) / 1000 * w;
        float y = y0 + static_cast<float>(Next(seed)) / 1000 * h;
        p.Circle(x, y, 2.5f + static_cast<float>(i % 3), WithAlpha(kPaper, 0.85f), kPaper, 0);
    }
}

// A sky of horizontal bands from `top` to `bottom` colour, flat like the rest of the art.
void Sky(Painter& p, float height, Color top, Color bottom, int bands = 8) {
    // The blend divides by bands - 1 so that the first band is exactly top and the last exactly
    // bottom, which means bands must be at least 2. With a height of 1260 and 10 bands, band 3
    // starts at 378 and is a third of the way between the colours.
    for (int i = 0; i < bands; ++i) {
        float t = static_cast<float>(i) / (bands - 1);
        Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                top.b + (bottom.b - top.b) * t};
        // One extra pixel of height closes the seam that fractional band edges could leave; the
        // next band paints over it. The last band therefore reaches one pixel below height, where
        // the scenes that stop short of the canvas foot go on to paint the sea.
        p.FillRect(0, height * i / bands, static_cast<float>(p.width()), height / bands + 1, c);
    }
}

// Fills everything from top down to the canvas foot, then strews 14 glints over it. Being opaque
// across the full width, it also hides the lower part of whatever was painted before, which the
// scenes use to sink the sun and the feet of houses.
void Sea(Painter& p, float top, Color water, Color glint, unsigned seed) {
    p.FillRect(0, top, static_cast<float>(p.width()), static_cast<float>(p.height()) - top, water);
    for (int i = 0; i < 14; ++i) {
        float x = static_cast<float>(Next(seed)) / 1000 * (p.width() - 120);
        // Keeps glints at least 30 below the horizon and their upper edge above the last 30
        // pixels, so the water must be more than 60 deep. With top at 1260 on a 1920 canvas, y
        // runs from 1290 to just under 1890.
        float y = top + 30 + static_cast<float>(Next(seed)) / 1000 * (p.height() - top - 60);
        p.RoundedRect(x, y, 80 + (i % 3) * 30.f, 8, 4, WithAlpha(glint, 0.45f), glint, 0);
    }
}

// The lighthouse on its rock: `lit` draws the lamp and its glow.
void Tower(Painter& p, float x, float base, float s, bool lit) {
    // X and Y turn the tower's own units into canvas pixels: x is its centre line, base its foot,
    // and negative values go up. The roof tops out at -670, so at scale 0.8 on base 1300 the tower
    // reaches up to 764.
    auto X = [&](float v) { return x + v * s; };
    auto Y = [&](float v) { return base + v * s; };
    p.RoundedRect(X(-180), Y(-40), 360 * s, 140 * s, 60 * s, Darker(kSlate, 0.9f), Darker(kSlate, 0.6f));
    p.Polygon({{X(-45), Y(-20)}, {X(45), Y(-20)}, {X(25), Y(-560)}, {X(-25), Y(-560)}}, kPaper,
              Darker(kPaper, 0.6f));
    // Red bands that narrow with the shaft. For y = -160 the lower half-width is 40 - 5 = 35 and
    // the upper, at -200, about 30.9, while the shaft there is about 39.8 and 38.3 wide to each
    // side. The bands so stay inside the shaft's outline; a change to the shaft's taper needs new
    // numbers here.
    for (float y : {-160.f, -300.f, -440.f})
        p.Polygon({{X(-40 + (y + 20) / -28), Y(y)},
                   {X(40 - (y + 20) / -28), Y(y)},
                   {X(38 - (y - 40) / -28), Y(y - 40)},
                   {X(-38 + (y - 40) / -28), Y(y - 40)}},
                  kSignalRed, Darker(kSignalRed, 0.55f), 0);
    // The glow goes down before the lamp room so that the lamp keeps its crisp edge, and the roof
    // comes last to cover the lamp room's upper edge.
    if (lit) p.Glow(X(0), Y(-600), 170 * s, WithAlpha(kAmber, 0.5f));
    p.RoundedRect(X(-45), Y(-640), 90 * s, 80 * s, 16 * s, lit ? kAmber : Darker(kSlate, 0.8f),
                  Darker(lit ? kAmber : kSlate, 0.55f));
    p.RoundedRect(X(-65), Y(-670), 130 * s, 36 * s, 14 * s, kTeal, Darker(kTeal, 0.55f));
}

// Houses along the quay; `lights` windows lit.
void Town(Painter& p, float base, bool lights, unsigned seed, float left = -20, int count = 9) {
    for (int i = 0; i < count; ++i) {
        // Each house is 110 to just under 170 wide and 160 to just under 380 high, but houses
        // stand 122 apart. Wider ones are overlapped by their right-hand neighbour, which is
        // painted later.
        float w = 110 + static_cast<float>(Next(seed)) / 1000 * 60,
              h = 160 + static_cast<float>(Next(seed)) / 1000 * 220;
        float x = left + i * 122.f;
        Color wall = i % 2 ? kSlate : Brighter(kSlate, 0.04f);
        // The wall runs 20 past base so that no gap shows at the foot; a scene that paints the sea
        // from base afterwards covers this part.
        p.RoundedRect(x, base - h, w, h + 20, 10, wall, Darker(wall, 0.6f));
        p.Polygon({{x - 8, base - h + 4}, {x + w + 8, base - h + 4}, {x + w / 2, base - h - 60}},
                  Darker(kNavy, 0.9f), Darker(kNavy, 0.6f), 5);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                float wx = x + 18 + c * (w / 2 - 4), wy = base - h + 40 + r * 80;
                if (wy + 40 > base) continue;
                // About two windows in three are lit, since 334 of the 1000 possible values divide
                // by 3. With lights off the && stops first, so a dark town takes no numbers from
                // the sequence for its windows.
                bool on = lights && Next(seed) % 3 != 0;
                if (on) p.Glow(wx + 16, wy + 20, 44, WithAlpha(kAmber, 0.35f));
                p.RoundedRect(wx, wy, 32, 40, 6, on ? kAmber : Darker(kNavy, 0.8f), Darker(kSlate, 0.55f), 4);
            }
    }
}

bool Save(Painter& p, const fs::path& file) { return p.SavePng(file); }

// ---- title

// The logo's emblem: a ring with the lighthouse and its beam over the sea; the name is set in text.
bool Logo(const fs::path& file) {
    Painter p(520, 520);
    p.Circle(260, 260, 250, Darker(kNavy, 0.9f), kAmber, 12);
    p.Circle(260, 260, 222, kNavy, Darker(kAmber, 0.7f), 4);
    Stars(p, 90, 90, 340, 150, 14, 3);
    // Both beams start inside the lamp room, which at this scale spans about 182 to 210, and are
    // painted before the tower so that it hides their tips.
    p.Polygon({{260, 206}, {440, 150}, {450, 250}}, WithAlpha(kAmber, 0.35f), WithAlpha(kAmber, 0.35f), 0);
    p.Polygon({{260, 206}, {80, 160}, {70, 240}}, WithAlpha(kAmber, 0.2f), WithAlpha(kAmber, 0.2f), 0);
    p.Polygon({{75, 380}, {445, 380}, {390, 440}, {130, 440}}, Darker(kTeal, 0.6f), Darker(kTeal, 0.6f), 0);
    Tower(p, 260, 400, 0.34f, true);
    for (int i = 0; i < 4; ++i)
        p.RoundedRect(130 + i * 70.f, 420 + (i % 2) * 16.f, 44, 6, 3, WithAlpha(kPaper, 0.5f), kPaper, 0);
    return Save(p, file);
}

bool Twinkle(const fs::path& file) {
    // A four-pointed star: tips 22 from the centre alternate with inner corners only 4 off it on
    // each axis, which makes the points thin.
    Painter p(48, 48);
    p.Glow(24, 24, 24, WithAlpha(kPaper, 0.7f));
    p.Polygon({{24, 2}, {28, 20}, {46, 24}, {28, 28}, {24, 46}, {20, 28}, {2, 24}, {20, 20}}, kPaper, kPaper,
              0);
    return Save(p, file);
}

// A soft cone of lamp light, for sweeping across the title.
bool Beam(const fs::path& file) {
    Painter p(900, 360);
    // Six faint cones share one tip, with half-widths at the far end growing from 30 to 160. The
    // middle lies under all six and the rim under one, so the light fades outwards without a
    // gradient. The widest still fits the canvas, which has 180 on either side of the axis.
    for (int i = 0; i < 6; ++i) {
        float spread = 30 + i * 26.f;
        p.Polygon({{0, 180}, {900, 180 - spread}, {900, 180 + spread}}, WithAlpha(kAmber, 0.06f),
                  WithAlpha(kAmber, 0.06f), 0);
    }
    return Save(p, file);
}

bool Wave(const fs::path& file) {
    Painter p(1400, 60);
    // Dashes alternate between two heights for a ripple. The last one ends at 20 + 11 * 118 + 70 =
    // 1388, just inside the 1400 canvas, so more dashes need a wider one.
    for (int i = 0; i < 12; ++i)
        p.RoundedRect(20 + i * 118.f, 20 + (i % 2) * 18.f, 70, 8, 4, WithAlpha(kPaper, 0.5f), kPaper, 0);
    return Save(p, file);
}

// ---- buttons and windows

bool Button(const fs::path& file, int w, int h, Color fill) {
    // Corner and highlight scale with the height, so buttons of different sizes look alike: a
    // height of 150 gives a corner of 45 and a highlight 33 tall. The highlight is inset by 18 on
    // each side, so w must be above 36.
    Painter p(w, h);
    p.RoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h), h * 0.3f, fill, Darker(fill, 0.55f));
    p.RoundedRect(18, 12, w - 36.f, h * 0.22f, h * 0.11f, WithAlpha(kWhite, 0.16f), kWhite, 0);
    return Save(p, file);
}

// The selection mark over a chosen button: an amber ring of the button's shape.
bool SelectionRing(const fs::path& file, int w, int h) {
    Painter p(w, h);
    // The corner factor 0.3 has to stay the same as in Button, and both must be made at the same
    // size, or the ring won't follow the button's edge. The fill has zero alpha so that the button
    // shows through.
    p.RoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h), h * 0.3f, WithAlpha(kAmber, 0), kAmber,
                  9);
    return Save(p, file);
}

// Round icon buttons: a bold glyph on teal.
bool IconButton(const fs::path& file, int glyph) {
    Painter p(180, 180);
    p.Circle(90, 90, 84, kTeal, Darker(kTeal, 0.55f));
    switch (glyph) {
        case 0:  // share: three joined dots
            p.Polygon({{62, 96}, {122, 58}, {126, 68}, {66, 106}}, kPaper, kPaper, 0);
            p.Polygon({{62, 84}, {122, 122}, {118, 132}, {58, 94}}, kPaper, kPaper, 0);
            // The dots come after the bars to cover their ends. Only the first element spells out
            // std::pair; it fixes the list's type, and the bare braces after it convert to that.
            for (auto [x, y] : {std::pair{60.f, 90.f}, {122.f, 60.f}, {122.f, 124.f}})
                p.Circle(x, y, 20, kPaper, Darker(kPaper, 0.6f), 4);
            break;
        case 1:  // shop: a diamond
            p.Polygon({{90, 142}, {42, 80}, {62, 50}, {118, 50}, {138, 80}}, kAmber, Darker(kAmber, 0.55f));
            p.Polygon({{90, 142}, {70, 80}, {110, 80}}, Brighter(kAmber, 0.15f), Brighter(kAmber, 0.15f), 0);
            break;
        case 2:  // menu: three bars
            for (int i = 0; i < 3; ++i)
                p.RoundedRect(48, 54 + i * 30.f, 84, 16, 8, kPaper, Darker(kPaper, 0.6f), 3);
            break;
        case 3:  // hint: a lamp bulb
            p.Glow(90, 78, 70, WithAlpha(kAmber, 0.5f));
            p.Circle(90, 78, 38, kAmber, Darker(kAmber, 0.55f));
            p.RoundedRect(70, 110, 40, 34, 8, kPaper, Darker(kPaper, 0.6f), 4);
            p.FillRect(72, 124, 36, 4, Darker(kPaper, 0.6f));
            break;
        case 5:  // exchange: two arrows, one each way, each a bar and a head
            p.RoundedRect(40, 62, 76, 24, 8, kPaper, Darker(kPaper, 0.6f), 4);
            p.Polygon({{110, 44}, {148, 74}, {110, 104}}, kPaper, Darker(kPaper, 0.6f), 4);
            p.RoundedRect(64, 106, 76, 24, 8, kAmber, Darker(kAmber, 0.55f), 4);
            p.Polygon({{70, 88}, {32, 118}, {70, 148}}, kAmber, Darker(kAmber, 0.55f), 4);
            break;
        case 6:  // settings: a gear, teeth around a ring
            for (int i = 0; i < 8; ++i) {
                // Each tooth points along the unit vector (c, d), and n is that vector turned by a
                // right angle, used to give the tooth its width. For i = 0 the tooth runs from x =
                // 124 to 148, 26 wide at the root and 20 at the tip.
                float a = static_cast<float>(i) * 3.14159265f / 4, c = std::cos(a), d = std::sin(a);
                Vec2 n{-d, c};
                Vec2 in{90 + c * 34, 90 + d * 34}, out{90 + c * 58, 90 + d * 58};
                p.Polygon({{in.x + n.x * 13, in.y + n.y * 13},
                           {out.x + n.x * 10, out.y + n.y * 10},
                           {out.x - n.x * 10, out.y - n.y * 10},
                           {in.x - n.x * 13, in.y - n.y * 13}},
                          kPaper, kPaper, 0);
            }
            // The disc's radius of 42 covers the tooth roots, whose corners lie about 36 from the
            // centre, and joins the teeth into one shape. The small teal disc on top then reads as
            // the hole.
            p.Circle(90, 90, 42, kPaper, Darker(kPaper, 0.6f), 4);
            p.Circle(90, 90, 16, kTeal, Darker(kTeal, 0.55f), 4);
            break;
        // There is no case 4: the back icon is requested with 4 and lands here, as would any other
        // unlisted number. A new glyph with its own number needs its case above.
        default:  // back: an arrow
            p.Polygon({{44, 90}, {96, 46}, {96, 134}}, kPaper, Darker(kPaper, 0.6f));
            p.RoundedRect(90, 74, 50, 32, 8, kPaper, Darker(kPaper, 0.6f), 4);
            break;
    }
    return Save(p, file);
}

// The settings screen's controls: a slider's track, its filled part and knob, and a switch.
bool SliderTrack(const fs::path& file, Color fill) {
    // The track and its filled part are both made here and differ only in colour, so they have the
    // same outline and can lie exactly on each other. The 3 pixel inset leaves room for the
    // outline, and a radius of half the height rounds the ends fully.
    Painter p(560, 40);
    p.RoundedRect(3, 3, 554, 34, 17, fill, Darker(fill, 0.55f));
    return Save(p, file);
}

bool Knob(const fs::path& file) {
    Painter p(84, 84);
    p.Circle(42, 42, 38, kPaper, Darker(kPaper, 0.55f));
    p.Circle(42, 42, 14, kAmber, kAmber, 0);
    return Save(p, file);
}

bool RoundButton(const fs::path& file) {
    Painter p(110, 110);
    p.Circle(55, 55, 50, kTeal, Darker(kTeal, 0.55f));
    return Save(p, file);
}

bool Switch(const fs::path& file, bool on) {
    Painter p(200, 100);
    p.RoundedRect(3, 3, 194, 94, 47, on ? kAmber : kSlate, Darker(on ? kAmber : kSlate, 0.55f));
    // The knob sits at the centre of the round end it rests in: the ends have radius 47 and start
    // 3 from the edge, which puts their centres at 50 and 150.
    p.Circle(on ? 150.f : 50.f, 50, 36, kPaper, Darker(kPaper, 0.55f), 4);
    return Save(p, file);
}

// A speech balloon whose tail points down towards the character.
bool Balloon(const fs::path& file) {
    Painter p(900, 340);
    // The tail takes three steps: an outlined triangle, the body over its upper part, then a
    // smaller triangle without outline. That last one paints out the body's lower edge across the
    // tail's mouth, so that the two look like one shape.
    p.Polygon({{400, 250}, {500, 250}, {430, 336}}, kPaper, Darker(kPaper, 0.55f));
    p.RoundedRect(6, 6, 888, 264, 60, kPaper, Darker(kPaper, 0.55f));
    p.Polygon({{406, 240}, {494, 240}, {436, 318}}, kPaper, kPaper, 0);
    return Save(p, file);
}

bool Lock(const fs::path& file) {
    Painter p(96, 110);
    // The shackle is only the thick outline of a rectangle with a transparent fill; the body
    // painted next hides its lower part.
    p.RoundedRect(22, 6, 52, 70, 24, WithAlpha(kSlate, 0), Darker(kSlate, 0.6f), 12);
    p.RoundedRect(6, 46, 84, 60, 14, kSlate, Darker(kSlate, 0.55f));
    p.Circle(48, 72, 9, kAmber, kAmber, 0);
    return Save(p, file);
}

// A paper window drawn at the size it is shown, so its corners keep their round.
bool Panel(const fs::path& file, int w, int h) {
    Painter p(w, h);
    p.RoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h), 40, kPaper, Darker(kPaper, 0.55f));
    // The inner line keeps 24 from each side, so w and h must be above 48.
    p.RoundedRect(24, 24, w - 48.f, h - 48.f, 26, WithAlpha(kPaper, 0), WithAlpha(kTeal, 0.5f), 4);
    return Save(p, file);
}

// A ticket stub and a diamond, for the counts in the header.
bool TicketIcon(const fs::path& file) {
    Painter p(100, 100);
    p.Polygon({{8, 30}, {92, 18}, {96, 70}, {12, 82}}, kAmber, Darker(kAmber, 0.55f), 5);
    for (int i = 0; i < 4; ++i)
        p.Circle(66 + i * 0.5f, 28 + i * 14.f, 3, Darker(kAmber, 0.55f), Darker(kAmber, 0.55f), 0);
    return Save(p, file);
}

bool DiamondIcon(const fs::path& file) {
    Painter p(100, 100);
    p.Polygon({{50, 92}, {8, 40}, {26, 12}, {74, 12}, {92, 40}}, Brighter(kTeal, 0.25f), Darker(kTeal, 0.5f),
              5);
    p.Polygon({{50, 88}, {32, 40}, {68, 40}}, Brighter(kTeal, 0.4f), Brighter(kTeal, 0.4f), 0);
    return Save(p, file);
}

bool Badge(const fs::path& file) {
    Painter p(150, 76);
    p.RoundedRect(0, 0, 150, 76, 38, kSignalRed, Darker(kSignalRed, 0.55f));
    return Save(p, file);
}

// The mark of a cleared quest: a check on an amber seal.
bool ClearMark(const fs::path& file) {
    Painter p(96, 96);
    p.Circle(48, 48, 45, kAmber, Darker(kAmber, 0.55f), 5);
    p.Circle(48, 48, 34, WithAlpha(kAmber, 0), WithAlpha(kPaper, 0.7f), 3);
    // The check's two strokes as bands of even width with round ends, meeting at its foot.
    const Color ink = Darker(kTeal, 0.6f);
    const float width = 11;
    auto stroke = [&](Vec2 a, Vec2 b) {
        // (nx, ny) is half the stroke's width, at right angles to it. From (28, 49) to (42, 63)
        // the length is about 19.8, giving an offset of about (-3.9, 3.9). The two ends must
        // differ, because the offset is divided by the length.
        const float len = std::hypot(b.x - a.x, b.y - a.y), nx = (a.y - b.y) / len * width / 2,
                    ny = (b.x - a.x) / len * width / 2;
        p.Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
                  ink, ink, 0);
        // A disc of half the width rounds each end and also fills the notch where the two strokes
        // meet at (42, 63).
        for (Vec2 end : {a, b}) p.Circle(end.x, end.y, width / 2, ink, ink, 0);
    };
    stroke({28, 49}, {42, 63});
    stroke({42, 63}, {69, 33});
    return Save(p, file);
}

// ---- backgrounds

bool Home(const fs::path& file) {
    Painter p(1080, 1920, kNavy);
    // The harbour office: planked wall, a wide window on the harbour, a counter and a lamp.
    for (float x = 120; x < 1080; x += 120) p.FillRect(x, 0, 6, 1340, Darker(kNavy, 0.8f));
    p.RoundedRect(250, 170, 760, 700, 30, Darker(kSlate, 0.7f), Darker(kSlate, 0.5f), 14);
    p.RoundedRect(270, 190, 720, 660, 20, Darker(kNavy, 0.8f), Darker(kNavy, 0.8f), 0);
    Stars(p, 290, 210, 680, 240, 34, 21);
    p.Circle(360, 260, 46, kPaper, Darker(kPaper, 0.85f));
    p.Glow(360, 260, 150, WithAlpha(kPaper, 0.12f));
    // The water starts at 660, the same height as the base given to Town next, so the houses stand
    // on the waterline. Move both together.
    p.FillRect(270, 660, 720, 190, Darker(kTeal, 0.5f));
    Town(p, 660, true, 5, 300, 5);
    for (int i = 0; i < 5; ++i)
        p.RoundedRect(300 + i * 130.f, 720 + (i % 2) * 50.f, 80, 8, 4, WithAlpha(kAmber, 0.45f), kAmber, 0);
    // Mullions over the view, then the frame again so that nothing of the town spills past it.
    p.FillRect(622, 190, 16, 660, Darker(kSlate, 0.5f));
    p.FillRect(270, 500, 720, 14, Darker(kSlate, 0.5f));
    p.FillRect(250, 150, 780, 40, kNavy);
    p.FillRect(990, 150, 60, 740, kNavy);
    // The wall-coloured strips just painted also wiped the frame's top and right edges, so it has
    // to be redrawn after them, now with a clear fill that leaves the view visible.
    p.RoundedRect(250, 170, 760, 700, 30, WithAlpha(kSlate, 0), Darker(kSlate, 0.5f), 20);
    // Floor and a counter across the front.
    p.RoundedRect(-20, 1300, 1120, 700, 0, kSlate, Darker(kSlate), 6);
    for (int i = 0; i < 8; ++i) p.FillRect(0, 1360 + i * 70.f, 1080, 4, Darker(kSlate, 0.85f));
    p.RoundedRect(-20, 1560, 1120, 400, 20, kWood, Darker(kWood, 0.6f));
    p.RoundedRect(-20, 1540, 1120, 50, 16, Brighter(kWood, 0.08f), Darker(kWood, 0.6f));
    // Shelf with a ship in a bottle under the window.
    p.RoundedRect(780, 1000, 240, 24, 8, kWood, Darker(kWood, 0.6f));
    p.RoundedRect(810, 920, 150, 80, 36, WithAlpha(kPaper, 0.25f), Darker(kPaper, 0.6f), 5);
    p.Polygon({{850, 975}, {920, 975}, {910, 990}, {860, 990}}, kAmber, Darker(kAmber, 0.55f), 3);
    p.Polygon({{882, 935}, {882, 972}, {910, 972}}, kPaper, Darker(kPaper, 0.6f), 3);
    // The hanging lamp, left of the window.
    p.FillRect(128, 0, 4, 700, Darker(kSlate, 0.6f));
    // The cord, glow and lamp share the centre line x = 130, and the cord ends where the lamp
    // begins, at 700.
    p.Glow(130, 740, 200, WithAlpha(kAmber, 0.2f));
    p.RoundedRect(98, 700, 64, 70, 20, kAmber, Darker(kAmber, 0.55f));
    return Save(p, file);
}

bool StageCard(const fs::path& file) {
    Painter p(1080, 1920, Darker(kNavy, 0.85f));
    Stars(p, 0, 0, 1080, 1920, 80, 41);
    p.Glow(540, 900, 600, WithAlpha(kTeal, 0.25f));
    return Save(p, file);
}

bool CardPlate(const fs::path& file) {
    Painter p(940, 560);
    p.RoundedRect(0, 0, 940, 560, 40, kPaper, Darker(kPaper, 0.55f));
    p.RoundedRect(30, 30, 880, 500, 28, WithAlpha(kPaper, 0), kTeal, 6);
    p.RoundedRect(330, 250, 280, 8, 4, kAmber, kAmber, 0);
    for (float x : {70.f, 870.f}) p.Circle(x, 280, 14, kAmber, Darker(kAmber, 0.55f), 4);
    return Save(p, file);
}

bool Dawn(const fs::path& file) {
    Painter p(1080, 1920);
    Sky(p, 1260, Darker(kNavy, 0.9f), kDawn, 10);
    Stars(p, 0, 0, 1080, 360, 20, 8);
    // Glow and sun come before the sea, whose top at 1260 cuts the sun just above its centre and
    // leaves 110 pixels of it over the horizon. The tower follows the sea because its rock has to
    // stand in the water.
    p.Glow(540, 1260, 520, WithAlpha(kAmber, 0.45f));
    p.Circle(540, 1270, 120, kAmber, Darker(kAmber, 0.7f));
    Sea(p, 1260, Darker(kTeal, 0.7f), kAmber, 13);
    Tower(p, 860, 1300, 0.8f, true);
    return Save(p, file);
}

bool Storm(const fs::path& file) {
    Painter p(1080, 1920);
    Sky(p, 1200, Darker(kNavy, 0.6f), Darker(kSlate, 0.8f), 6);
    // Clouds are 420 wide but only 260 apart, so they overlap into one bank that runs off both
    // sides of the canvas.
    for (int i = 0; i < 5; ++i)
        p.RoundedRect(-100 + i * 260.f, 160 + (i % 2) * 120.f, 420, 140, 70, Darker(kSlate, 0.7f),
                      Darker(kSlate, 0.5f));
    Sea(p, 1200, Darker(kNavy, 0.8f), kSlate, 17);
    Tower(p, 300, 1240, 0.7f, false);
    return Save(p, file);
}

bool NightSky(const fs::path& file) {
    Painter p(1080, 1920);
    Sky(p, 1920, Darker(kNavy, 0.7f), kNavy, 8);
    Stars(p, 0, 0, 1080, 1500, 150, 29);
    Sea(p, 1560, Darker(kTeal, 0.55f), kPaper, 31);
    Tower(p, 960, 1600, 0.45f, true);
    return Save(p, file);
}

// ---- opening panels (1080 x 1100, framed)

// The picture cut to the frame's rounded edge, whatever lies behind the panel showing at its
// corners, then the frame drawn over the edge.
void Frame(Painter& p) {
    // The size is read from the canvas, so this fits any panel. Call it last, after the whole
    // picture and just before saving: anything painted later would miss the cut corners and lie
    // over the frame.
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height()), r = 37;
    p.ClipToRoundedRect(3, 3, w - 6, h - 6, r);
    p.RoundedRect(3, 3, w - 6, h - 6, r, WithAlpha(kNavy, 0), kPaper, 10);
}

bool OpeningTown(const fs::path& file, bool lights) {
    Painter p(1000, 1000);
    Sky(p, 700, Darker(kNavy, 0.8f), kSlate, 6);
    Stars(p, 30, 30, 940, 380, 40, lights ? 51 : 52);
    p.Circle(800, 180, 60, kPaper, Darker(kPaper, 0.85f));
    Town(p, 700, lights, 9);
    // Painted after the town, from the same height of 700, so that it covers the 20 pixels of wall
    // below the quay line. The glints follow the windows: amber when lit, slate when dark.
    Sea(p, 700, Darker(kTeal, 0.5f), lights ? kAmber : kSlate, 53);
    Frame(p);
    return Save(p, file);
}

bool OpeningLetter(const fs::path& file) {
    Painter p(1000, 1000, kWood);
    for (float y = 90; y < 1000; y += 140) p.FillRect(0, y, 1000, 6, Darker(kWood, 0.8f));
    p.Glow(500, 480, 420, WithAlpha(kAmber, 0.2f));
    p.RoundedRect(200, 220, 600, 560, 20, kPaper, Darker(kPaper, 0.55f));
    // The sixth line of writing is shorter, 260 against 480, so that the block ends like a
    // paragraph.
    for (int i = 0; i < 6; ++i)
        p.RoundedRect(260, 300 + i * 62.f, i == 5 ? 260 : 480, 12, 6, WithAlpha(kInk, 0.7f), kInk, 0);
    p.Circle(700, 700, 46, kSignalRed, Darker(kSignalRed, 0.55f));
    Frame(p);
    return Save(p, file);
}

bool OpeningLighthouse(const fs::path& file, bool lit) {
    Painter p(1000, 1000);
    Sky(p, 760, Darker(kNavy, 0.85f), kNavy, 6);
    Stars(p, 30, 30, 940, 500, 50, lit ? 61 : 62);
    // Four faint triangles from one tip, each 30 wider above and below than the last, build a beam
    // that is brightest along its middle. The tower is painted afterwards and hides the tip.
    if (lit)
        for (int i = 0; i < 4; ++i)
            p.Polygon({{500, 290}, {1000, 170 - i * 30.f}, {1000, 410 + i * 30.f}}, WithAlpha(kPaper, 0.08f),
                      WithAlpha(kPaper, 0.08f), 0);
    Sea(p, 760, Darker(kTeal, 0.55f), lit ? kAmber : kSlate, 63);
    Tower(p, 500, 800, 0.8f, lit);
    Frame(p);
    return Save(p, file);
}

bool OpeningQuay(const fs::path& file) {
    Painter p(1000, 1000);
    Sky(p, 600, Darker(kNavy, 0.85f), kSlate, 6);
    Stars(p, 30, 30, 940, 300, 30, 71);
    Sea(p, 600, Darker(kTeal, 0.5f), kSlate, 73);
    p.RoundedRect(-20, 700, 1040, 320, 0, kWood, Darker(kWood, 0.6f));
    // The posts come after the deck because they stand in front of its far edge at 700, reaching
    // from 620 to 730.
    for (float x = 60; x < 1000; x += 180)
        p.RoundedRect(x, 620, 40, 110, 10, Darker(kWood, 0.8f), Darker(kWood, 0.55f));
    p.Glow(820, 560, 120, WithAlpha(kAmber, 0.4f));
    p.RoundedRect(800, 520, 40, 60, 10, kAmber, Darker(kAmber, 0.55f));
    Frame(p);
    return Save(p, file);
}

// ---- extras

// The extras button: a framed picture of the lighthouse under the moon.
bool GalleryIcon(const fs::path& file) {
    Painter p(180, 180);
    // The same canvas, disc and colours as in IconButton, so that this icon matches the others;
    // change them together.
    p.Circle(90, 90, 84, kTeal, Darker(kTeal, 0.55f));
    p.RoundedRect(40, 46, 100, 88, 10, kPaper, Darker(kPaper, 0.6f), 4);
    p.RoundedRect(52, 58, 76, 64, 4, kNavy, Darker(kNavy, 0.8f), 0);
    p.Circle(110, 74, 8, kPaper, kPaper, 0);
    p.Polygon({{52, 122}, {52, 108}, {128, 102}, {128, 122}}, Darker(kTeal, 0.7f), Darker(kTeal, 0.7f), 0);
    p.Polygon({{72, 110}, {80, 110}, {78, 80}, {74, 80}}, kPaper, kPaper, 0);
    p.Glow(76, 78, 16, WithAlpha(kAmber, 0.8f));
    p.RoundedRect(70, 72, 12, 10, 3, kAmber, kAmber, 0);
    return Save(p, file);
}

// The harbour postcard, shown whole in the extras: the town at night from the sea, the
// lighthouse lit and sweeping, a stamp in the corner and a postmark over it.
bool HarbourPostcard(const fs::path& file) {
    Painter p(960, 640);
    p.RoundedRect(0, 0, 960, 640, 28, kPaper, Darker(kPaper, 0.55f));
    // The picture gets its own canvas, 72 smaller each way than the card, which leaves a border of
    // 36 all round once it is set in. What runs over its edges is cut off there instead of
    // spilling onto the border.
    Painter view(888, 568);
    Sky(view, 420, Darker(kNavy, 0.75f), kSlate, 8);
    Stars(view, 10, 10, 860, 230, 46, 83);
    view.Circle(140, 90, 40, kPaper, Darker(kPaper, 0.85f));
    view.Glow(140, 90, 120, WithAlpha(kPaper, 0.14f));
    // The beam's layers all start at (620, 168), where the tower's roof later covers the tip, and
    // are nested around y = 160 at the left edge, so the overlap brightens the middle.
    for (int i = 0; i < 4; ++i)
        view.Polygon({{620, 168}, {0, 80.f + i * 30}, {0, 240.f - i * 30}}, WithAlpha(kAmber, 0.07f),
                     WithAlpha(kAmber, 0.07f), 0);
    // The quay's houses, small with the distance, most windows lit.
    unsigned seed = 87;
    for (int i = 0; i < 8; ++i) {
        const float w = 58 + static_cast<float>(Next(seed)) / 1000 * 30;
        const float h = 70 + static_cast<float>(Next(seed)) / 1000 * 80;
        const float x = 20 + i * 64.f;
        const Color wall = i % 2 ? kSlate : Brighter(kSlate, 0.05f);
        view.RoundedRect(x, 416 - h, w, h + 8, 5, wall, Darker(wall, 0.6f), 3);
        view.Polygon({{x - 4, 418 - h}, {x + w + 4, 418 - h}, {x + w / 2, 386 - h}}, Darker(kNavy, 0.9f),
                     Darker(kNavy, 0.6f), 3);
        // One column of windows, 34 apart, for as long as they fit. A house 70 high gets two,
        // since 18 and 52 are below 60 but 86 is not; one just under 150 gets four. The test keeps
        // every window clear of the quay at 416.
        for (int r = 0; r * 34 + 18 < h - 10; ++r) {
            // The number is drawn for each window whatever the outcome, and one in four stays
            // dark.
            const bool on = Next(seed) % 4 != 0;
            if (on) view.Glow(x + w / 2, 430 - h + r * 34, 20, WithAlpha(kAmber, 0.35f));
            view.RoundedRect(x + w / 2 - 8, 420 - h + r * 34, 16, 20, 3, on ? kAmber : Darker(kNavy, 0.8f),
                             Darker(kSlate, 0.55f), 2);
        }
    }
    // Covers the house feet, which reach down to 424, and the last rows of sky; the tower and the
    // boat must come after it to stand on the water.
    Sea(view, 416, Darker(kTeal, 0.55f), kAmber, 89);
    Tower(view, 620, 440, 0.42f, true);
    // A boat coming home under the beam.
    view.Polygon({{250, 480}, {370, 480}, {350, 510}, {270, 510}}, kWood, Darker(kWood, 0.6f), 4);
    view.Polygon({{306, 478}, {306, 414}, {348, 478}}, kPaper, Darker(kPaper, 0.6f), 4);
    view.Glow(280, 470, 26, WithAlpha(kAmber, 0.7f));
    // The view has to be finished by now, since this puts it onto the card. The stamp and postmark
    // are painted on the card itself afterwards, so that they can lie over the picture's edge.
    p.Inset(view, 36, 36, 16);
    // The stamp, perforated, with a small lamp, and the postmark's rings half over it.
    p.RoundedRect(800, 56, 110, 130, 6, kSignalRed, Darker(kSignalRed, 0.55f), 4);
    // Paper-coloured dots centred on the stamp's left and right edges bite into the red and make
    // the perforation.
    for (int i = 0; i < 6; ++i) {
        p.Circle(800, 64 + i * 22.f, 5, kPaper, kPaper, 0);
        p.Circle(910, 64 + i * 22.f, 5, kPaper, kPaper, 0);
    }
    p.RoundedRect(830, 84, 50, 70, 10, kAmber, Darker(kAmber, 0.55f), 4);
    // The rings have a clear fill and half-transparent ink, so the stamp's lower left corner and
    // the picture show through them.
    p.Circle(790, 190, 58, WithAlpha(kPaper, 0), WithAlpha(kInk, 0.45f), 4);
    p.Circle(790, 190, 44, WithAlpha(kPaper, 0), WithAlpha(kInk, 0.35f), 3);
    for (int i = 0; i < 3; ++i) p.FillRect(690, 170 + i * 18.f, 70, 4, WithAlpha(kInk, 0.35f));
    return Save(p, file);
}

}  // namespace

bool GenerateOutGameAssets(const fs::path& content) {
    fs::path images = content / "images" / "outgame", sounds = content / "sounds";
    // Does nothing when the folders are already there. A failure here throws instead of returning
    // false, so it is not reported through ok.
    fs::create_directories(images);
    bool ok = true;
    // The &= evaluates its right side even when ok is already false, so one failed file doesn't
    // stop the others, and the result is true only if all of them succeeded. Writing this with &&
    // would skip the rest after the first failure.
    ok &= Logo(images / "logo.png");
    ok &= Twinkle(images / "twinkle.png");
    ok &= Beam(images / "beam.png");
    ok &= Wave(images / "wave.png");
    ok &= Button(images / "button_amber.png", 620, 150, kAmber);
    ok &= Button(images / "button_teal.png", 620, 150, kTeal);
    ok &= Button(images / "button_small.png", 400, 120, kTeal);
    ok &= IconButton(images / "icon_share.png", 0);
    ok &= IconButton(images / "icon_shop.png", 1);
    ok &= IconButton(images / "icon_menu.png", 2);
    ok &= IconButton(images / "icon_hint.png", 3);
    ok &= IconButton(images / "icon_back.png", 4);
    ok &= IconButton(images / "icon_exchange.png", 5);
    ok &= IconButton(images / "icon_settings.png", 6);
    ok &= SliderTrack(images / "slider_track.png", kSlate);
    ok &= SliderTrack(images / "slider_fill.png", kTeal);
    ok &= Knob(images / "slider_knob.png");
    ok &= RoundButton(images / "round_button.png");
    ok &= Panel(images / "panel_confirm.png", 860, 620);
    ok &= Switch(images / "switch_off.png", false);
    ok &= Switch(images / "switch_on.png", true);
    ok &= Panel(images / "panel_settings.png", 940, 1500);
    ok &= Button(images / "language_button.png", 180, 96, kTeal);
    // Must keep the size of language_button.png above, because the ring is meant to lie exactly
    // over that button.
    ok &= SelectionRing(images / "language_mark.png", 180, 96);
    ok &= Balloon(images / "balloon.png");
    ok &= Lock(images / "lock.png");
    ok &= Badge(images / "badge.png");
    ok &= ClearMark(images / "clear_mark.png");
    ok &= TicketIcon(images / "ticket.png");
    ok &= DiamondIcon(images / "diamond.png");
    ok &= Panel(images / "panel_tall.png", 900, 1000);
    ok &= Panel(images / "panel_menu.png", 860, 900);
    ok &= Home(images / "home.png");
    ok &= StageCard(images / "stage_card.png");
    ok &= CardPlate(images / "card_plate.png");
    ok &= Dawn(images / "dawn.png");
    ok &= Storm(images / "storm.png");
    ok &= NightSky(images / "night_sky.png");
    ok &= OpeningTown(images / "op_town.png", true);
    ok &= OpeningLetter(images / "op_letter.png");
    ok &= OpeningTown(images / "op_dark_town.png", false);
    ok &= OpeningLighthouse(images / "op_lighthouse_dark.png", false);
    ok &= OpeningQuay(images / "op_quay.png");
    ok &= OpeningLighthouse(images / "op_lighthouse_lit.png", true);
    ok &= Button(images / "button_small_amber.png", 400, 120, kAmber);
    ok &= GalleryIcon(images / "icon_gallery.png");
    ok &= HarbourPostcard(images / "postcard_harbour.png");
    ok &= Chime(sounds / "se/decide.ogg", {880.0, 1318.5}, 0.07, 0.28);
    return ok;
}

}  // namespace gh::gen
