/*
 * Paints the story's figures, backgrounds, opening panels and window cards, and saves them, with a
 * few short sounds, under one content folder. A table of characters holds colours and poses as
 * plain data; the drawing functions turn each entry into a base layer and one layer per pose
 * through a pen that scales and shifts canvas units. Later shapes cover earlier ones, so the order
 * of calls inside a drawing is its depth order. Scattered details come from fixed seeds or index
 * arithmetic rather than a random source, so a picture's layout repeats from run to run. Success
 * is gathered in one flag, and a failed picture doesn't stop the rest.
 */
#include "tools/gen/StoryArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "tools/gen/Painter.h"
#include "tools/gen/SharedArt.h"
#include "tools/gen/Sound.h"

namespace gh::gen {

using namespace palette;

namespace {

namespace fs = std::filesystem;
constexpr float kPi = std::numbers::pi_v<float>;

// Every figure is drawn on a 420 x 900 canvas with the head's centre at (210, 190). The stage
// shows two layers on that canvas: the standing base (legs, clothes, the hair behind) and, over
// it, one pose picture per expression (head, face, arms and what the hands hold), so a change of
// expression is a change of gesture too. The rooms and the opening use a body with the arms down
// and a 240 x 240 face centred on the head.
constexpr int kCanvasW = 420, kCanvasH = 900;
// Head shapes are written for this centre. A pose shifts the head by adding its offset to this
// point, and the face picture shifts the pen so that the point lands in the middle of its smaller
// canvas.
constexpr float kHeadX = 210, kHeadY = 190;
constexpr int kFaceSize = 240;

// Colour components run from 0 to 1, so the hex bytes are divided by 255. A fourth value, where
// given, is the opacity.
constexpr Color kSkin{0xF2 / 255.f, 0xD3 / 255.f, 0xB6 / 255.f};
constexpr Color kBlush{0xE8 / 255.f, 0x8A / 255.f, 0x7A / 255.f, 0.45f};
constexpr Color kTear{0x6F / 255.f, 0xA8 / 255.f, 0xE0 / 255.f};
constexpr Color kBrown{0x6B / 255.f, 0x4A / 255.f, 0x34 / 255.f};
constexpr Color kBrick{0x8E / 255.f, 0x46 / 255.f, 0x3C / 255.f};
constexpr Color kSnow{0xE6 / 255.f, 0xE4 / 255.f, 0xDE / 255.f};
// The keeper's coat: navy, lifted towards steel so that it stands out against the night scenes.
constexpr Color kKeeperCoat{0x2C / 255.f, 0x3C / 255.f, 0x62 / 255.f};

// Blends each component, opacity included, in a straight line: t = 0 gives a and t = 1 gives b.
// Nothing clamps t, so callers keep it within that range. With kBrick and kBlush at 0.3, red goes
// from 142 towards 232 and comes to 169 out of 255.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Draws in canvas units placed at (ox, oy) and scaled by s, so one drawing serves the stage, the
// smaller picture of a room and a face picture of its own size.
struct Pen {
    // Held by reference, so a pen must not outlive the painter it draws on.
    Painter& p;
    float ox = 0, oy = 0, s = 1;

    // Scales first, then shifts, so ox and oy are in picture pixels and not in canvas units. With
    // s = 0.5 and no shift, the head's centre (210, 190) lands at (105, 95).
    Vec2 At(Vec2 v) const { return {ox + v.x * s, oy + v.y * s}; }
    // Radius and outline width are scaled along with the position, so a half-size figure keeps its
    // proportions: the usual outline of 5 becomes 2.5.
    void Circle(Vec2 c, float r, Color fill, Color edge, float w = 5) const {
        p.Circle(At(c).x, At(c).y, r * s, fill, edge, w * s);
    }
    void Rect(float x, float y, float w, float h, float r, Color fill, Color edge, float ow = 5) const {
        p.RoundedRect(ox + x * s, oy + y * s, w * s, h * s, r * s, fill, edge, ow * s);
    }
    // The points are taken by value because they are converted in place; the caller's list stays
    // in canvas units.
    void Poly(std::vector<Vec2> points, Color fill, Color edge, float w = 5) const {
        for (Vec2& v : points) v = At(v);
        p.Polygon(points, fill, edge, w * s);
    }
    // An ellipse turned by `turn` radians, as a fine polygon.
    void Oval(Vec2 c, float rx, float ry, Color fill, Color edge, float w = 5, float turn = 0) const {
        // Forty points around the ellipse, each turned about the centre before it is shifted into
        // place. y grows downwards here, so a positive turn looks clockwise.
        std::vector<Vec2> points;
        for (int i = 0; i < 40; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / 40, x = rx * std::cos(a), y = ry * std::sin(a);
            points.push_back({c.x + x * std::cos(turn) - y * std::sin(turn),
                              c.y + x * std::sin(turn) + y * std::cos(turn)});
        }
        Poly(points, fill, edge, w);
    }
    // A limb or a stick: a round-ended band from a to b.
    void Capsule(Vec2 a, Vec2 b, float r, Color fill, Color edge, float w = 5) const {
        float dx = b.x - a.x, dy = b.y - a.y;
        // Two nearly equal points give no dependable direction for the band, so it shrinks to a
        // plain circle.
        if (std::hypot(dx, dy) < 0.5f) return Circle(a, r, fill, edge, w);
        float base = std::atan2(dy, dx);
        // The outline is two half circles of 13 points each. The first goes round b, from a
        // quarter turn before the direction a to b to a quarter turn after it; the second carries
        // on round a from there. Keeping both sweeps in the same sense makes the straight sides
        // join up without crossing.
        std::vector<Vec2> points;
        for (int i = 0; i <= 12; ++i) {
            float t = base - kPi / 2 + kPi * static_cast<float>(i) / 12;
            points.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
        }
        for (int i = 0; i <= 12; ++i) {
            float t = base + kPi / 2 + kPi * static_cast<float>(i) / 12;
            points.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
        }
        Poly(points, fill, edge, w);
    }
    // A soft line through the points, as for a mouth or a brow.
    void Line(const std::vector<Vec2>& points, float r, Color c) const {
        // Written as i + 1 < size so that an empty list doesn't wrap around below zero. An empty
        // list or a single point draws nothing.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            Vec2 a = points[i], b = points[i + 1];
            // Dabs are set at most about half a radius apart, close enough to merge into a smooth
            // stroke. At least one step is taken, so two equal points still leave a dot and t is
            // never divided by zero. The spacing is worked out in canvas units, so the number of
            // dabs doesn't depend on the pen's scale.
            int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / (r * 0.5f)));
            for (int k = 0; k <= steps; ++k) {
                float t = static_cast<float>(k) / static_cast<float>(steps);
                Circle({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, r, c, c, 0);
            }
        }
    }
    // A bend through three points (a quadratic curve), for lids, smiles and strands of hair.
    void Curve(Vec2 a, Vec2 mid, Vec2 b, float r, Color c) const {
        // Eleven points on the curve, handed to Line to be joined. The curve starts at a and ends
        // at b but is only pulled towards mid: halfway along it lies at a quarter of a, half of
        // mid and a quarter of b. To move the visible bend by some amount, mid has to move twice
        // as far.
        std::vector<Vec2> points;
        for (int i = 0; i <= 10; ++i) {
            float t = static_cast<float>(i) / 10, u = 1 - t;
            points.push_back({u * u * a.x + 2 * u * t * mid.x + t * t * b.x,
                              u * u * a.y + 2 * u * t * mid.y + t * t * b.y});
        }
        Line(points, r, c);
    }
    void Glow(Vec2 c, float r, Color color) const { p.Glow(At(c).x, At(c).y, r * s, color); }
};

// ---- Faces -------------------------------------------------------------------------------------

struct Face {
    // The pose table fills this struct by position, so the order of the fields matters: {0.5f, 3,
    // 0.6f, false, false, true} sets eyeOpen, mouth, brow, blush, tears and happyEyes. A field
    // added in the middle would shift the meaning of the entries that follow it.
    float eyeOpen = 0.8f;  // 0 closed .. 1 wide open
    float mouth = 0;       // -1 turned down .. 1 smiling; 2 an open "o"; 3 an open laugh
    float brow = 0;        // -1 frowning .. 1 raised
    bool blush = false, tears = false;
    // Takes precedence over eyeOpen, whose value is then ignored.
    bool happyEyes = false;  // closed in a smile
    // Moves both irises the same way, up to 4 units; -1 is towards the viewer's left.
    float look = 0;          // the eyes turned sideways, -1 .. 1
};

// Colours and brow thickness that differ between characters while the shapes of the face are
// shared. Features draws the brow with a radius of 0.7 times browWidth, so the default 5 gives
// 3.5.
struct Palette {
    Color iris, brow;
    float browWidth = 5;
};

// The eyes, brows and mouth around a head centred at c.
void Features(const Pen& pen, const Face& f, const Palette& pal, Vec2 c) {
    // The face is mirrored about its middle: side is -1 for the viewer's left and 1 for the right.
    // Multiplying an offset by side sends it outwards from the nose, and leaving side out moves
    // both eyes the same way.
    for (float side : {-1.f, 1.f}) {
        Vec2 eye{c.x + side * 36, c.y + 2};
        if (f.happyEyes) {
            // The middle point lies above the ends, which gives the upward arch of a smiling eye.
            // The plainly closed eye below sags instead and gets a short lash at its outer corner.
            pen.Curve({eye.x - 15, eye.y + 4}, {eye.x, eye.y - 14}, {eye.x + 15, eye.y + 4}, 3.6f, kInk);
        } else if (f.eyeOpen < 0.15f) {
            pen.Curve({eye.x - 15, eye.y}, {eye.x, eye.y + 8}, {eye.x + 15, eye.y}, 3.2f, kInk);
            pen.Line({{eye.x + side * 15, eye.y}, {eye.x + side * 19, eye.y - 3}}, 2.4f, kInk);
        } else {
            // Half the height of the opening, from which the white, iris, pupil and lid are all
            // derived. At the usual 0.8 it is 13.6, at a half-closed 0.45 it is 7.65.
            float h = 17 * f.eyeOpen;
            pen.Oval({eye.x, eye.y + 2}, 14, h + 2, kWhite, Darker(kSkin, 0.8f), 2);
            Vec2 iris{eye.x + f.look * 4, eye.y + 3};
            // The lower bounds on the iris and pupil heights keep them visible in a narrow eye. At
            // eyeOpen 0.15, h is 2.55, and the iris would shrink to 1.55 without its bound of 4.
            pen.Oval(iris, 10, std::max(4.f, h - 1), pal.iris, Darker(pal.iris, 0.5f), 2.5f);
            pen.Oval(iris, 5, std::max(2.f, h * 0.55f), Darker(pal.iris, 0.35f), Darker(pal.iris, 0.35f), 0);
            pen.Circle({iris.x + 3, iris.y - h * 0.35f}, 3, WithAlpha(kWhite, 0.95f), kWhite, 0);
            // The upper lid: a firm line, lower for a half-closed eye.
            float top = eye.y + 2 - h - 1;
            pen.Curve({eye.x - 16, top + 5}, {eye.x, top - 3}, {eye.x + 16, top + 5}, 3.4f, kInk);
        }
        // Brows: raised, level, or drawn together in a frown.
        float inner = eye.y - 30 - f.brow * 8 + (f.brow < 0 ? 4 : 0), outer = eye.y - 32 - f.brow * 3;
        pen.Line({{eye.x - side * 12, inner}, {eye.x + side * 16, outer}}, pal.browWidth * 0.7f, pal.brow);
        if (f.blush) pen.Oval({c.x + side * 50, c.y + 30}, 16, 9, kBlush, kBlush, 0);
        if (f.tears)
            pen.Capsule({eye.x + side * 4, eye.y + 20}, {eye.x + side * 6, eye.y + 44}, 5,
                        WithAlpha(kTear, 0.85f), kTear, 1.5f);
    }
    // A hint of a nose.
    pen.Curve({c.x - 3, c.y + 24}, {c.x + 3, c.y + 30}, {c.x - 2, c.y + 32}, 2, Darker(kSkin, 0.75f));
    Vec2 m{c.x, c.y + 50};
    // The mouth value is a scale up to 1 and a code above that, so the tests sit halfway between
    // codes: above 2.5 is the laugh (3), above 1.5 the open mouth (2). The larger code has to be
    // tested first, or a laugh would be drawn as an "o".
    if (f.mouth > 2.5f) {
        pen.Poly({{m.x - 20, m.y - 4},
                  {m.x + 20, m.y - 4},
                  {m.x + 12, m.y + 12},
                  {m.x, m.y + 16},
                  {m.x - 12, m.y + 12}},
                 Mix(kBrick, kBlush, 0.3f), kInk, 3);
        return;
    }
    if (f.mouth > 1.5f) {
        pen.Oval({m.x, m.y + 2}, 9, 11, Mix(kBrick, kBlush, 0.3f), kInk, 3);
        return;
    }
    // At mouth 1 the corners are 22 from the middle and 3.6 above m, with the middle point pulled
    // 9 below it, a smile. At -1 the signs turn over, the width stays at its least, 16, and the
    // corners hang down. At 0 the line is level.
    float width = 16 + 6 * std::max(0.f, f.mouth), bend = 9 * f.mouth;
    pen.Curve({m.x - width, m.y - bend * 0.4f}, {m.x, m.y + bend}, {m.x + width, m.y - bend * 0.4f}, 3, kInk);
}

// ---- Figures -----------------------------------------------------------------------------------

enum class Who { Minato, Akari, Touma, Genzo };

// How a hand is drawn at the end of its forearm. Hidden leaves out the hand but not the forearm or
// cuff, for hands tucked behind the other arm or the body.
enum class Grip { Open, Fist, Point, Thumb, Hidden };

// Joint positions in canvas units. They don't move with the head, so a hand that touches the face
// has to be placed to suit that pose's head offset.
struct Arm {
    Vec2 elbow, hand;
    Grip grip = Grip::Open;
};

// The canes stand at fixed places and need arms whose hands meet their tops, while the lantern
// follows the right hand wherever it is.
enum class Prop { None, CaneFront, CaneSide, Lantern };

// One expression with its gesture. The expression text becomes part of the picture's file name, so
// it must be unique within a character, or a later pose would overwrite an earlier one.
struct Pose {
    const char* expression;
    Face face;
    Arm left, right;  // as the viewer sees them
    Prop prop = Prop::None;
    // Added to the head's centre, with negative y lifting the head. Hair, face, beard and cap all
    // move with it; the neck belongs to the base layer and stays put.
    Vec2 head{0, 0};  // the head leant or bowed a little
};

// Filled by position in the table below. The first pose has a special part: it supplies the
// blank-headed body and the separate quiet face, so it must keep the head offset at zero for the
// two to fit together. The file field is the start of each picture's name.
struct Character {
    const char* file;
    Who who;
    Palette eyes;
    // The sleeve colours the upper arm and the forearm colour the part below the elbow. Giving the
    // forearm the colour of skin, as Touma has, makes the sleeve look rolled up.
    Color hair, sleeve, cuff, forearm;
    std::vector<Pose> poses;
};

// Equally far, 64 units, from the body's middle at x = 210. The base draws its round shoulders
// here and the pose layer starts its arms at the same points, so moving them changes both pictures
// and keeps the joint closed.
constexpr Vec2 kShoulderL{146, 330}, kShoulderR{274, 330};

// The hair at the back of a head, behind the face.
void HairBack(const Pen& pen, const Character& c, Vec2 h) {
    switch (c.who) {
        case Who::Minato:
            pen.Oval({h.x, h.y - 16}, 96, 88, c.hair, Darker(c.hair, 0.6f));
            // The first entry names std::tuple so that the list gets its element type; the bare
            // braces after it follow that type. Coordinates are written for an unshifted head, and
            // taking away (210, 190) turns them into offsets from h.
            for (auto [x, y, r] : {std::tuple{150.f, 104.f, 34.f}, {206.f, 88.f, 40.f}, {262.f, 100.f, 34.f}})
                pen.Circle({h.x + x - 210, h.y + y - 190}, r, c.hair, Darker(c.hair, 0.6f));
            break;
        case Who::Akari:
            pen.Oval({h.x, h.y - 16}, 94, 88, c.hair, Darker(c.hair, 0.6f));
            break;
        case Who::Touma: {
            // Lets points be written as they lie on the plain canvas and moves them with the head.
            // With the head at (206, 186), the point (146, 62) becomes (142, 58).
            auto at = [&](float x, float y) { return Vec2{h.x + x - 210, h.y + y - 190}; };
            pen.Oval({h.x, h.y - 20}, 92, 82, c.hair, Darker(c.hair, 0.6f));
            for (auto [a, tip, b] : {std::tuple{at(128, 120), at(146, 62), at(176, 114)},
                                     {at(166, 110), at(200, 42), at(226, 104)},
                                     {at(214, 106), at(256, 50), at(270, 114)},
                                     {at(250, 114), at(300, 88), at(296, 150)}})
                pen.Poly({a, tip, b}, c.hair, Darker(c.hair, 0.6f));
            break;
        }
        case Who::Genzo:
            for (float side : {-1.f, 1.f})
                pen.Oval({h.x + side * 76, h.y + 4}, 22, 40, kSnow, Darker(kSnow, 0.7f));
            break;
    }
}

// The hair over the forehead, a cap or goggles, a beard: what lies in front of the face.
void HairFront(const Pen& pen, const Character& c, Vec2 h) {
    const Color edge = Darker(c.hair, 0.6f), shine = WithAlpha(Brighter(c.hair, 0.25f), 0.55f);
    // The same conversion as for the hair behind. Both halves must use the same h, or the fringe
    // would slide off the head when it leans.
    auto at = [&](float x, float y) { return Vec2{h.x + x - 210, h.y + y - 190}; };
    switch (c.who) {
        case Who::Minato:
            // An oval without an outline fills the top of the forehead first, so that no skin
            // shows between the separate locks laid over it.
            pen.Oval(at(210, 128), 92, 44, c.hair, c.hair, 0);
            for (auto [a, b, tip] : {std::tuple{at(120, 126), at(170, 116), at(126, 206)},
                                     {at(150, 114), at(212, 108), at(166, 188)},
                                     {at(190, 110), at(246, 112), at(214, 176)},
                                     {at(232, 112), at(286, 120), at(256, 180)},
                                     {at(262, 120), at(302, 136), at(294, 204)}})
                pen.Poly({a, b, tip}, c.hair, edge);
            pen.Curve(at(150, 98), at(196, 80), at(250, 94), 3.5f, shine);
            pen.Curve(at(178, 128), at(190, 146), at(184, 166), 2.5f, shine);
            break;
        case Who::Akari:
            pen.Oval(at(210, 124), 90, 40, c.hair, c.hair, 0);
            pen.Poly({at(122, 118), at(214, 108), at(180, 176), at(126, 184)}, c.hair, edge);
            pen.Poly({at(206, 110), at(296, 122), at(292, 176), at(240, 162)}, c.hair, edge);
            // The side locks reach down past the chin and belong to the pose layer, so they lie
            // over the scarf and coat of the base. The long hair behind the back is in the base
            // instead.
            for (float side : {-1.f, 1.f})
                pen.Capsule(at(210 + side * 86, 178), at(210 + side * 92, 318), 17, c.hair, edge);
            pen.Circle(at(268, 124), 11, kAmber, Darker(kAmber, 0.55f), 4);
            pen.Curve(at(150, 104), at(196, 88), at(250, 98), 3, shine);
            break;
        case Who::Touma:
            pen.Oval(at(210, 132), 86, 36, c.hair, c.hair, 0);
            for (auto [a, b, tip] : {std::tuple{at(126, 130), at(176, 124), at(140, 186)},
                                     {at(238, 124), at(294, 134), at(284, 190)}})
                pen.Poly({a, b, tip}, c.hair, edge);
            // Goggles pushed up on the forehead.
            pen.Rect(h.x - 96, h.y - 78, 192, 18, 9, Darker(kBrown, 0.7f), Darker(kBrown, 0.45f), 4);
            // Rim, glass and glint are stacked for each lens. The glint is offset by the same
            // amount on both sides because the light falls from one direction, so it isn't
            // mirrored.
            for (float side : {-1.f, 1.f}) {
                pen.Circle(at(210 + side * 34, 118), 25, kBrass, Darker(kBrass, 0.5f), 5);
                pen.Circle(at(210 + side * 34, 118), 16, Mix(kTeal, kSteel, 0.4f), Darker(kTeal, 0.5f), 3);
                pen.Circle(at(216 + side * 34, 112), 5, WithAlpha(kWhite, 0.8f), kWhite, 0);
            }
            break;
        case Who::Genzo:
            // The keeper's cap with its brass badge.
            pen.Rect(h.x - 88, h.y - 116, 176, 62, 26, kKeeperCoat, Darker(kKeeperCoat, 0.5f), 5);
            pen.Rect(h.x - 104, h.y - 62, 208, 20, 10, Darker(kKeeperCoat, 0.8f), Darker(kKeeperCoat, 0.45f),
                     4);
            pen.Circle(at(210, 104), 12, kBrass, Darker(kBrass, 0.5f), 3);
            pen.Curve(at(150, 86), at(200, 78), at(250, 84), 3, WithAlpha(kSteel, 0.4f));
            break;
    }
}

// Genzō's beard sits on the face below the eyes; the mouth is drawn over it and the moustache over that.
void Beard(const Pen& pen, Vec2 h) {
    pen.Oval({h.x, h.y + 64}, 66, 50, kSnow, Darker(kSnow, 0.7f));
    pen.Poly({{h.x - 54, h.y + 70}, {h.x + 54, h.y + 70}, {h.x, h.y + 138}}, kSnow, Darker(kSnow, 0.7f));
    pen.Curve({h.x - 30, h.y + 84}, {h.x - 20, h.y + 110}, {h.x - 4, h.y + 124}, 2, Darker(kSnow, 0.8f));
    pen.Curve({h.x + 30, h.y + 84}, {h.x + 20, h.y + 110}, {h.x + 4, h.y + 124}, 2, Darker(kSnow, 0.8f));
}

void Moustache(const Pen& pen, Vec2 h) {
    // The turn changes sign with the side, so both outer ends come out lower than the inner ones
    // and the moustache droops evenly.
    for (float side : {-1.f, 1.f})
        pen.Oval({h.x + side * 22, h.y + 40}, 26, 11, kSnow, Darker(kSnow, 0.7f), 3, side * 0.25f);
}

// Builds a head from back to front around h. A null face leaves the skin blank while hair, ears,
// beard and cap are still drawn; the body pictures need this, since their face is a picture of its
// own.
void Head(const Pen& pen, const Character& c, Vec2 h, const Face* face) {
    HairBack(pen, c, h);
    for (float side : {-1.f, 1.f})
        pen.Oval({h.x + side * 80, h.y + 8}, 13, 18, kSkin, Darker(kSkin, 0.7f), 4);
    pen.Oval({h.x, h.y + 6}, 80, 86, kSkin, Darker(kSkin, 0.7f), 5);
    pen.Oval({h.x + 40, h.y + 20}, 30, 50, WithAlpha(Darker(kSkin, 0.85f), 0.16f), kSkin, 0);
    if (c.who == Who::Genzo) Beard(pen, h);
    // The face goes on before the front hair so that the fringe or cap can overlap the brows.
    if (face) Features(pen, *face, c.eyes, {h.x, h.y});
    if (c.who == Who::Genzo) Moustache(pen, h);
    HairFront(pen, c, h);
}

void Cane(const Pen& pen, Vec2 top, Vec2 foot) {
    pen.Capsule(top, foot, 7, kBrown, Darker(kBrown, 0.55f), 3);
    // The handle hooks to the viewer's left of the top point, so the hand that holds the cane
    // belongs at top and not at the hook.
    pen.Curve(top, {top.x - 18, top.y - 26}, {top.x - 34, top.y - 4}, 7, Darker(kBrown, 0.85f));
}

void Lantern(const Pen& pen, Vec2 hand) {
    // The lantern hangs with its middle 70 below the hand. Its handle peaks about 11 below the
    // hand's centre, within the fist's radius of 18, so a fist drawn afterwards seems to grip it.
    Vec2 c{hand.x, hand.y + 70};
    pen.Glow(c, 90, WithAlpha(kAmber, 0.45f));
    pen.Curve({c.x - 18, c.y - 40}, {c.x, c.y - 78}, {c.x + 18, c.y - 40}, 3, Darker(kTeal, 0.6f));
    pen.Rect(c.x - 24, c.y - 44, 48, 14, 5, kTeal, Darker(kTeal, 0.5f), 3);
    pen.Rect(c.x - 20, c.y - 30, 40, 56, 10, kAmber, Darker(kTeal, 0.5f), 4);
    pen.Rect(c.x - 4, c.y - 26, 8, 48, 3, WithAlpha(kWhite, 0.6f), kWhite, 0);
    pen.Rect(c.x - 26, c.y + 24, 52, 14, 5, kTeal, Darker(kTeal, 0.5f), 3);
}

void Hand(const Pen& pen, const Arm& arm, float side) {
    const Color edge = Darker(kSkin, 0.7f);
    Vec2 dir{arm.hand.x - arm.elbow.x, arm.hand.y - arm.elbow.y};
    // A unit vector along the forearm, used to turn the hand with the arm. The lower bound of 1
    // avoids dividing by zero when hand and elbow coincide.
    float len = std::max(1.f, std::hypot(dir.x, dir.y));
    dir = {dir.x / len, dir.y / len};
    switch (arm.grip) {
        case Grip::Hidden:
            return;
        case Grip::Point:
            // The finger carries on 40 units in the forearm's direction. It is drawn before the
            // fist so that the circle covers its near end.
            pen.Capsule(arm.hand, {arm.hand.x + dir.x * 40, arm.hand.y + dir.y * 40}, 7, kSkin, edge, 3);
            pen.Circle(arm.hand, 17, kSkin, edge, 4);
            return;
        case Grip::Thumb:
            pen.Circle(arm.hand, 18, kSkin, edge, 4);
            // Subtracting side times an offset leans the thumb towards the body's middle on either
            // hand.
            pen.Capsule({arm.hand.x - side * 4, arm.hand.y - 8}, {arm.hand.x - side * 6, arm.hand.y - 38}, 7,
                        kSkin, edge, 3);
            return;
        case Grip::Fist:
            pen.Circle(arm.hand, 18, kSkin, edge, 4);
            pen.Curve({arm.hand.x - 10, arm.hand.y - 4}, {arm.hand.x, arm.hand.y + 2},
                      {arm.hand.x + 10, arm.hand.y - 4}, 2, edge);
            return;
        case Grip::Open:
            // The oval is longest along its own y axis, hence the quarter turn taken off. For an
            // arm hanging straight down the angle is a quarter turn, the result is 0 and the hand
            // stays upright.
            pen.Oval(arm.hand, 17, 21, kSkin, edge, 4, std::atan2(dir.y, dir.x) - kPi / 2);
            // Three short finger lines, 6 units apart across the hand. (dir.y, -dir.x) is the
            // forearm's direction turned by a right angle, so the lines stay parallel to the arm
            // at any angle.
            for (int i = -1; i <= 1; ++i)
                pen.Line({{arm.hand.x + dir.x * 10 + static_cast<float>(i) * 6 * dir.y,
                           arm.hand.y + dir.y * 10 - static_cast<float>(i) * 6 * dir.x},
                          {arm.hand.x + dir.x * 20 + static_cast<float>(i) * 6 * dir.y,
                           arm.hand.y + dir.y * 20 - static_cast<float>(i) * 6 * dir.x}},
                         1.4f, edge);
            return;
    }
}

void ArmAndHand(const Pen& pen, const Character& c, const Arm& arm, Vec2 shoulder, float side) {
    const Color sleeveEdge = Darker(c.sleeve, 0.6f);
    // Drawn from the shoulder outwards so that each part covers the end of the one before: upper
    // arm, forearm, a soft shadow in the crook, cuff, hand. The side argument is passed on for the
    // thumb.
    pen.Capsule(shoulder, arm.elbow, 25, c.sleeve, sleeveEdge);
    // The forearm stops at 80% of the way to the hand, which is centred on the end point and
    // covers the gap. For kDownL, with the elbow at y 470 and the hand at 600, the wrist is at
    // 574.
    Vec2 wrist{arm.elbow.x + (arm.hand.x - arm.elbow.x) * 0.8f,
               arm.elbow.y + (arm.hand.y - arm.elbow.y) * 0.8f};
    pen.Capsule(arm.elbow, wrist, 21, c.forearm, Darker(c.forearm, 0.6f));
    pen.Circle(arm.elbow, 14, WithAlpha(Darker(c.sleeve, 0.85f), 0.5f), c.sleeve, 0);
    // The cuff fills the stretch from 72% to 80% of the forearm. It is one unit wider than the
    // forearm so that it stands out as a band.
    Vec2 cuff{arm.elbow.x + (arm.hand.x - arm.elbow.x) * 0.72f,
              arm.elbow.y + (arm.hand.y - arm.elbow.y) * 0.72f};
    pen.Capsule(cuff, wrist, 22, c.cuff, Darker(c.cuff, 0.6f), 4);
    Hand(pen, arm, side);
}

// The standing base: legs, clothes, the hair behind the shoulders and the neck; no arms, no head.
void Base(const Pen& pen, const Character& c) {
    // Within each case the shapes run from back to front: what hangs behind, legs and shoes, neck,
    // shoulders, then the garment and its details. The shoulder discs come before the garment so
    // that its body covers their inner halves.
    const Color skinEdge = Darker(kSkin, 0.7f);
    // Translucent strips that model the cloth: shade goes down the viewer's right side and light
    // down the left, so the light falls from the same side on all four figures. The outline width
    // is 0, so the last colour given to Poly draws no edge.
    auto shade = [&](std::vector<Vec2> points, Color of) {
        pen.Poly(std::move(points), WithAlpha(Darker(of, 0.6f), 0.35f), of, 0);
    };
    auto light = [&](std::vector<Vec2> points, Color of) {
        pen.Poly(std::move(points), WithAlpha(Brighter(of, 0.18f), 0.35f), of, 0);
    };
    switch (c.who) {
        case Who::Minato: {
            pen.Oval({210, 300}, 96, 34, Darker(kTeal, 0.75f), Darker(kTeal, 0.5f));  // the hood behind
            for (float x : {158.f, 218.f}) {
                pen.Rect(x, 620, 46, 240, 18, Darker(kSlate, 0.85f), Darker(kSlate, 0.55f));
                pen.Rect(x - 10, 846, 66, 40, 16, kBrown, Darker(kBrown, 0.55f));
            }
            pen.Rect(188, 244, 44, 74, 14, kSkin, skinEdge);
            for (Vec2 s : {kShoulderL, kShoulderR}) pen.Circle(s, 34, kTeal, Darker(kTeal, 0.55f));
            pen.Poly({{138, 306}, {282, 306}, {322, 700}, {98, 700}}, kTeal, Darker(kTeal, 0.55f));
            shade({{246, 306}, {282, 306}, {322, 700}, {262, 700}}, kTeal);
            light({{146, 316}, {166, 316}, {132, 690}, {108, 690}}, kTeal);
            pen.Poly({{186, 300}, {234, 300}, {210, 352}}, kPaper, Darker(kPaper, 0.6f), 4);
            pen.Line({{210, 352}, {210, 696}}, 2.5f, Darker(kTeal, 0.5f));
            for (float y : {400.f, 480.f, 560.f})
                pen.Rect(196, y, 28, 12, 6, kBrass, Darker(kBrass, 0.5f), 3);
            // A satchel's strap across the chest, the bag at the hip.
            pen.Poly({{150, 316}, {170, 306}, {312, 596}, {292, 606}}, kBrown, Darker(kBrown, 0.55f), 4);
            pen.Rect(270, 590, 76, 66, 14, kBrown, Darker(kBrown, 0.55f));
            pen.Rect(276, 596, 64, 22, 8, Brighter(kBrown, 0.08f), Darker(kBrown, 0.55f), 3);
            break;
        }
        case Who::Akari: {
            // The hair comes first so that coat and scarf cover its middle and it shows only
            // around them.
            pen.Rect(118, 150, 184, 340, 90, c.hair, Darker(c.hair, 0.6f));  // long hair behind
            pen.Rect(140, 420, 140, 90, 40, Darker(c.hair, 0.85f), Darker(c.hair, 0.6f));
            for (float x : {170.f, 220.f}) {
                pen.Rect(x, 690, 32, 170, 14, Darker(kNavy, 0.9f), Darker(kNavy, 0.6f));
                pen.Rect(x - 8, 800, 50, 86, 16, kBrown, Darker(kBrown, 0.55f));
            }
            pen.Poly({{150, 560}, {270, 560}, {314, 728}, {106, 728}}, kBrick, Darker(kBrick, 0.55f));
            shade({{236, 560}, {270, 560}, {314, 728}, {262, 728}}, kBrick);
            pen.Rect(190, 250, 40, 64, 14, kSkin, skinEdge);
            for (Vec2 s : {kShoulderL, kShoulderR}) pen.Circle(s, 30, kPaper, Darker(kPaper, 0.6f));
            pen.Poly({{142, 306}, {278, 306}, {302, 606}, {118, 606}}, kPaper, Darker(kPaper, 0.6f));
            shade({{242, 306}, {278, 306}, {302, 606}, {256, 606}}, kPaper);
            light({{150, 316}, {168, 316}, {148, 596}, {128, 596}}, kPaper);
            pen.Line({{210, 330}, {210, 600}}, 2.5f, Darker(kPaper, 0.6f));
            for (float y : {430.f, 500.f}) pen.Circle({226, y}, 7, kAmber, Darker(kAmber, 0.55f), 3);
            // The amber scarf, wound once with one end hanging.
            pen.Rect(160, 286, 100, 46, 22, kAmber, Darker(kAmber, 0.55f));
            pen.Rect(226, 318, 34, 130, 14, kAmber, Darker(kAmber, 0.55f));
            for (float x : {232.f, 242.f, 252.f}) pen.Line({{x, 440}, {x, 456}}, 2, Darker(kAmber, 0.6f));
            break;
        }
        case Who::Touma: {
            for (float x : {156.f, 218.f}) {
                pen.Rect(x, 600, 48, 260, 16, Darker(kWood, 0.8f), Darker(kWood, 0.5f));
                pen.Rect(x - 10, 846, 68, 40, 16, Darker(kInk, 1.6f), kInk);
            }
            pen.Rect(188, 244, 44, 74, 14, kSkin, skinEdge);
            for (Vec2 s : {kShoulderL, kShoulderR}) pen.Circle(s, 32, kPaper, Darker(kPaper, 0.6f));
            pen.Poly({{138, 306}, {282, 306}, {300, 616}, {120, 616}}, kPaper, Darker(kPaper, 0.6f));
            // The vest, open at the neck over the shirt.
            pen.Poly({{142, 312}, {196, 312}, {210, 440}, {212, 606}, {124, 606}}, kBrown,
                     Darker(kBrown, 0.55f));
            pen.Poly({{224, 312}, {278, 312}, {296, 606}, {208, 606}, {210, 440}}, kBrown,
                     Darker(kBrown, 0.55f));
            shade({{246, 312}, {278, 312}, {296, 606}, {262, 606}}, kBrown);
            light({{148, 320}, {166, 320}, {150, 596}, {132, 596}}, kBrown);
            for (float y : {470.f, 520.f, 570.f}) pen.Circle({220, y}, 6, kBrass, Darker(kBrass, 0.5f), 2);
            pen.Poly({{186, 300}, {206, 304}, {196, 336}}, kWhite, Darker(kPaper, 0.6f), 3);
            pen.Poly({{234, 300}, {214, 304}, {224, 336}}, kWhite, Darker(kPaper, 0.6f), 3);
            // A belt with its pouch and a spanner.
            pen.Rect(120, 592, 180, 26, 8, Darker(kBrown, 0.6f), Darker(kBrown, 0.4f), 4);
            pen.Rect(198, 590, 26, 30, 5, kBrass, Darker(kBrass, 0.5f), 3);
            pen.Capsule({134, 566}, {128, 640}, 7, kSteel, Darker(kSteel, 0.5f), 3);
            // The pouch is drawn after the spanner and hides most of its lower part, which makes
            // the spanner seem to stick out of it.
            pen.Rect(106, 600, 60, 72, 12, Darker(kBrown, 0.85f), Darker(kBrown, 0.5f));
            break;
        }
        case Who::Genzo: {
            for (float x : {162.f, 216.f}) {
                pen.Rect(x, 720, 44, 140, 16, Darker(kNavy, 0.8f), Darker(kNavy, 0.5f));
                pen.Rect(x - 10, 846, 64, 40, 16, Darker(kInk, 1.6f), kInk);
            }
            pen.Rect(190, 250, 40, 64, 14, kSkin, skinEdge);
            for (Vec2 s : {kShoulderL, kShoulderR}) pen.Circle(s, 34, kKeeperCoat, Darker(kKeeperCoat, 0.5f));
            pen.Poly({{136, 306}, {284, 306}, {318, 770}, {102, 770}}, kKeeperCoat,
                     Darker(kKeeperCoat, 0.5f));
            shade({{248, 306}, {284, 306}, {318, 770}, {264, 770}}, kKeeperCoat);
            light({{144, 316}, {164, 316}, {130, 760}, {110, 760}}, kKeeperCoat);
            pen.Poly({{176, 300}, {210, 300}, {210, 420}}, Brighter(kKeeperCoat, 0.1f),
                     Darker(kKeeperCoat, 0.5f), 4);
            pen.Poly({{244, 300}, {210, 300}, {210, 420}}, Brighter(kKeeperCoat, 0.1f),
                     Darker(kKeeperCoat, 0.5f), 4);
            pen.Poly({{196, 300}, {224, 300}, {210, 330}}, kSnow, Darker(kSnow, 0.6f), 3);
            // Rows at 440, 510, 580 and 650, with a button on each side of the coat's middle. 720
            // itself is excluded.
            for (float y = 440; y < 720; y += 70)
                for (float x : {186.f, 234.f}) pen.Circle({x, y}, 8, kBrass, Darker(kBrass, 0.5f), 3);
            break;
        }
    }
}

// One pose: the cane or lantern it holds, the head with its face, the arms and hands.
void PoseLayer(const Pen& pen, const Character& c, const Pose& pose, bool withFace) {
    // Order decides what overlaps here. Canes come first so that the fists close round them, the
    // head comes before the arms so that a hand can rest on the chin or wipe a cheek, and the
    // right arm comes last and lies over the left when the arms are folded.
    Vec2 head{kHeadX + pose.head.x, kHeadY + pose.head.y};
    if (pose.prop == Prop::CaneFront) Cane(pen, {210, 562}, {214, 884});
    if (pose.prop == Prop::CaneSide) Cane(pen, {112, 596}, {100, 884});
    Head(pen, c, head, withFace ? &pose.face : nullptr);
    ArmAndHand(pen, c, pose.left, kShoulderL, -1);
    // Between the arms, so that the right hand closes over the handle. Only the right hand's
    // position is used, so a pose with a lantern needs a grip that suits it on that side.
    if (pose.prop == Prop::Lantern) Lantern(pen, pose.right.hand);
    ArmAndHand(pen, c, pose.right, kShoulderR, 1);
}

// Arms in common use, as the viewer sees them.
constexpr Arm kDownL{{124, 470}, {116, 600}}, kDownR{{296, 470}, {304, 600}};
constexpr Arm kUpL{{86, 400}, {96, 286}}, kUpR{{334, 400}, {324, 286}};
// The chin hand is placed for a head shifted by (6, 4), the offset of the pose that uses it. The
// other arm ends beneath it, so its hand is left out.
constexpr Arm kChinR{{300, 440}, {250, 282}, Grip::Fist}, kAcrossL{{144, 470}, {262, 444}, Grip::Hidden};
constexpr Arm kChestR{{298, 470}, {226, 396}}, kChestL{{122, 470}, {194, 396}};
constexpr Arm kNapeR{{338, 262}, {296, 168}}, kPointR{{340, 372}, {368, 340}, Grip::Point};
constexpr Arm kFoldL{{120, 452}, {256, 416}, Grip::Hidden}, kFoldR{{300, 452}, {168, 430}, Grip::Hidden};
constexpr Arm kHipL{{96, 450}, {146, 552}, Grip::Fist}, kCaneL{{116, 480}, {112, 594}, Grip::Fist};
// The two fists close around (210, 562), the top of the front cane. kCaneL does the same for the
// side cane, whose top is at (112, 596). A change to a cane's position has to be made in its arms
// too.
constexpr Arm kCaneFrontL{{138, 480}, {198, 560}, Grip::Fist},
    kCaneFrontR{{282, 480}, {222, 566}, Grip::Fist};

// Built on the first call and kept for the rest of the run, so references into it stay valid. Two
// things rest on the order: each character's quiet pose comes first, and the keeper comes last,
// because the room picture takes him with back().
const std::vector<Character>& Cast() {
    static const std::vector<Character> cast = {
        {"minato",
         Who::Minato,
         {Mix(kTeal, kInk, 0.5f), Darker(kNavy, 0.7f)},
         Darker(kNavy, 0.75f),
         kTeal,
         Darker(kTeal, 0.8f),
         kTeal,
         {{"真顔", {0.8f, 0, 0}, kDownL, kDownR},
          {"笑顔",
           {0.5f, 3, 0.6f, false, false, true},
           kDownL,
           {{332, 262}, {318, 168}, Grip::Fist},
           Prop::None,
           {-4, -4}},
          {"驚き", {1, 2, 1}, kUpL, kUpR, Prop::None, {0, -6}},
          {"半目", {0.45f, -0.2f, -0.3f, false, false, false, -0.6f}, kAcrossL, kChinR, Prop::None, {6, 4}},
          {"悲しみ", {0.5f, -0.8f, -0.6f}, kDownL, kChestR, Prop::None, {0, 10}},
          {"微笑", {0.6f, 0.7f, 0.3f}, kDownL, kNapeR, Prop::None, {-6, 2}}}},
        {"akari",
         Who::Akari,
         {Mix(kAmber, kBrown, 0.6f), Darker(kBrown, 0.8f)},
         {0x7A / 255.f, 0x4A / 255.f, 0x32 / 255.f},
         kPaper,
         kAmber,
         kPaper,
         {{"真顔", {0.8f, 0, 0}, {{138, 470}, {200, 566}}, {{282, 470}, {220, 566}}},
          {"微笑", {0.7f, 0.6f, 0.3f}, kDownL, {{300, 470}, {312, 470}, Grip::Fist}, Prop::Lantern},
          {"笑顔",
           {0.5f, 3, 0.6f, false, false, true},
           kDownL,
           {{338, 258}, {350, 150}},
           Prop::None,
           {-4, -4}},
          {"驚き", {1, 2, 1}, {{110, 392}, {150, 258}}, {{310, 392}, {270, 258}}, Prop::None, {0, -6}},
          {"悲しみ", {0.6f, -0.6f, -0.7f, false, false, false, -0.5f}, kChestL, kChestR, Prop::None, {0, 8}},
          {"微笑照れ",
           {0.5f, 0.5f, 0.3f, true},
           {{140, 460}, {200, 394}},
           {{280, 460}, {220, 394}},
           Prop::None,
           {-6, 4}},
          {"泣き", {0.3f, -1, -0.7f, false, true}, kChestL, {{310, 380}, {258, 208}}, Prop::None, {4, 6}}}},
        {"touma",
         Who::Touma,
         {Mix(kBrown, kInk, 0.4f), Darker(kBrown, 0.55f), 6},
         Darker(kBrown, 0.65f),
         kPaper,
         kPaper,
         kSkin,
         {{"真顔", {0.7f, 0, -0.2f}, kFoldL, kFoldR},
          {"半目", {0.45f, 0.4f, -0.3f, false, false, false, 0.6f}, kHipL, kPointR, Prop::None, {4, 0}},
          {"微笑", {0.6f, 0.7f, 0.2f}, kHipL, {{324, 430}, {330, 330}, Grip::Thumb}},
          {"笑顔",
           {0.5f, 3, 0.6f, false, false, true},
           kHipL,
           {{326, 236}, {334, 124}, Grip::Fist},
           Prop::None,
           {-4, -4}},
          {"驚き", {1, 2, 1}, kUpL, kUpR, Prop::None, {0, -6}},
          {"ふてくされ",
           {0.5f, -0.5f, -0.8f, false, false, false, -0.5f},
           kDownL,
           kNapeR,
           Prop::None,
           {-6, 4}}}},
        {"genzo",
         Who::Genzo,
         {Mix(kSteel, kInk, 0.5f), kSnow, 7},
         kSnow,
         kKeeperCoat,
         kBrass,
         kKeeperCoat,
         {{"真顔", {0.6f, 0, -0.2f}, kCaneFrontL, kCaneFrontR, Prop::CaneFront},
          {"微笑", {0.35f, 0.6f, 0.3f}, kCaneL, {{300, 440}, {238, 318}, Grip::Fist}, Prop::CaneSide},
          {"笑顔", {0.4f, 3, 0.6f, false, false, true}, {{90, 420}, {62, 512}}, {{330, 420}, {358, 512}}},
          {"驚き", {1, 2, 1}, kUpL, kUpR, Prop::None, {0, -6}},
          {"悲しみ",
           {0.4f, -0.7f, -0.7f, false, false, false, -0.4f},
           kCaneFrontL,
           kCaneFrontR,
           Prop::CaneFront,
           {0, 12}},
          {"目閉じ", {0, 0.2f, 0.1f}, kCaneL, kChestR, Prop::CaneSide, {-4, 6}},
          {"半目", {0.45f, 0.1f, -0.4f}, kCaneL, kPointR, Prop::CaneSide, {4, 0}},
          {"ふてくされ", {0.4f, -0.5f, -1}, kFoldL, kFoldR, Prop::None, {-6, 2}}}},
    };
    return cast;
}

// Makes a canvas, lets draw paint on it with an unscaled, unshifted pen, then saves it. The
// drawing runs before this returns, so callers may capture local variables by reference. The
// result is that of the save.
bool Picture(const fs::path& file, int w, int h, const std::function<void(const Pen&)>& draw) {
    Painter p(w, h);
    draw(Pen{p});
    return p.SavePng(file);
}

// The keeper standing in the lighthouse room: base, his quiet pose and face, at half size.
bool Keeper(const fs::path& file, const Character& genzo) {
    // Both layers go on one canvas in the order in which the stage stacks them, base below and
    // pose above. Halving the canvas and the pen's scale together keeps the whole figure in view.
    Painter p(kCanvasW / 2, kCanvasH / 2);
    Pen pen{p, 0, 0, 0.5f};
    Base(pen, genzo);
    PoseLayer(pen, genzo, genzo.poses.front(), true);
    return p.SavePng(file);
}

// ---- Backgrounds -------------------------------------------------------------------------------

// A sky or a wall from top to bottom through the given colours, in soft bands.
void Gradient(Painter& p, const std::vector<Color>& stops, float top = 0, float bottom = 1920) {
    // The width painted is fixed at 1080, that of the backgrounds. On the 1000-wide opening panels
    // the bands run 80 past the right edge, so the painter has to accept shapes beyond its canvas.
    const int bands = 120;
    for (int i = 0; i < bands; ++i) {
        // The position along the list of colours, from 0 in the first band to the number of stops
        // less one in the last. With three stops, the last band gives 2.
        float t = static_cast<float>(i) / (bands - 1) * static_cast<float>(stops.size() - 1);
        // The last band would otherwise point past the final pair of colours. With three stops it
        // is held at k = 1 and blends fully to the third colour. At least two stops are needed,
        // since size() - 2 would wrap around with fewer.
        size_t k = std::min(stops.size() - 2, static_cast<size_t>(t));
        float h = (bottom - top) / bands;
        // Each band is one pixel taller than its step, so rounding can't leave a thin gap; the
        // next band paints over the extra.
        p.FillRect(0, top + static_cast<float>(i) * h, 1080, h + 1,
                   Mix(stops[k], stops[k + 1], t - static_cast<float>(k)));
    }
}

// Loose dabs of colour over an area, so that a flat field reads as paint.
void Dabs(Painter& p, float x, float y, float w, float h, Color c, int count, float size, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        // A small number generator that relies on unsigned arithmetic wrapping around. Dropping
        // the low 8 bits leaves 24, and dividing by 2 to the 24th gives a value from 0 up to but
        // not including 1. Three draws make one dab, so adding or removing one would move all the
        // later dabs.
        seed = seed * 1664525u + 1013904223u;
        float u = static_cast<float>(seed >> 8) / (1 << 24);
        seed = seed * 1664525u + 1013904223u;
        float v = static_cast<float>(seed >> 8) / (1 << 24);
        seed = seed * 1664525u + 1013904223u;
        // Between half and one and a half times size. Only the centres are kept inside the area,
        // so the soft edges spill over its border.
        float r = size * (0.5f + static_cast<float>(seed >> 8) / (1 << 24));
        p.Glow(x + u * w, y + v * h, r, c);
    }
}

// The lamp room seen from inside, the great lens in the middle and the night beyond the panes.
bool LanternRoom(const fs::path& file) {
    Painter p(1080, 1920, Darker(kNavy, 0.7f));
    Gradient(p, {Darker(kNavy, 0.55f), Darker(kNavy, 0.8f), kSlate}, 0, 1120);
    for (int i = 0; i < 5; ++i)
        p.RoundedRect(40 + static_cast<float>(i) * 204, 260, 184, 860, 16,
                      WithAlpha(Darker(kNavy, 0.9f), 0.6f), Darker(kSlate, 0.8f), 10);
    for (int i = 0; i < 40; ++i) {
        // Multiplying the index and taking the remainder scatters the stars without a generator. x
        // falls between 40 and 1039 and y between 290 and 1049, which keeps the centres within the
        // height of the panes.
        float x = static_cast<float>((i * 137) % 1000) + 40, y = static_cast<float>((i * 211) % 760) + 290;
        p.Circle(x, y, 2.5f + static_cast<float>(i % 3), WithAlpha(kPaper, 0.8f), kPaper, 0);
    }
    p.Glow(540, 780, 460, WithAlpha(kAmber, 0.25f));
    p.RoundedRect(360, 560, 360, 460, 120, WithAlpha(kAmber, 0.85f), Darker(kAmber, 0.55f), 10);
    for (int i = 1; i < 4; ++i)
        p.FillRect(370, 560 + static_cast<float>(i) * 115, 340, 8, Darker(kAmber, 0.7f));
    p.RoundedRect(300, 1020, 480, 80, 20, kSlate, Darker(kSlate, 0.6f));
    // The floor is wider and taller than the space it fills, so its outline at the sides and
    // bottom falls outside the canvas and only the upper edge shows.
    p.RoundedRect(-20, 1120, 1120, 840, 0, Darker(kSlate, 0.85f), Darker(kSlate, 0.6f), 6);
    for (int i = 0; i < 8; ++i)
        p.FillRect(0, 1180 + static_cast<float>(i) * 90, 1080, 5, Darker(kSlate, 0.7f));
    Dabs(p, 0, 1120, 1080, 800, WithAlpha(kSteel, 0.05f), 40, 90, 7);
    return p.SavePng(file);
}

// A storm at sea, the night the lamp went out ten years ago.
bool StormyNight(const fs::path& file) {
    Painter p(1080, 1920, Darker(kSlate, 0.55f));
    Gradient(p, {Darker(kSlate, 0.4f), Darker(kSlate, 0.7f), Darker(kTeal, 0.5f)}, 0, 1200);
    for (int i = 0; i < 6; ++i)
        p.RoundedRect(-100 + static_cast<float>(i) * 230, 180 + static_cast<float>(i % 2) * 90, 420, 160, 80,
                      Darker(kSlate, 0.8f), Darker(kSlate, 0.6f), 8);
    p.Polygon({{640, 300}, {700, 300}, {620, 560}, {690, 560}, {560, 860}, {600, 600}, {540, 600}}, kPaper,
              Darker(kPaper, 0.8f), 6);
    p.RoundedRect(110, 700, 120, 760, 30, Darker(kPaper, 0.75f), Darker(kPaper, 0.5f), 8);
    p.RoundedRect(90, 640, 160, 90, 20, Darker(kNavy, 0.9f), Darker(kNavy, 0.6f), 8);
    // Waves are overlapping discs. Each row is drawn over the one above, leaving just the crests,
    // and odd rows move by 85, half the spacing of 170, so that crests fall between crests. They
    // also hide the foot of the lighthouse drawn before them.
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 7; ++col)
            p.Circle(static_cast<float>(col) * 170 + static_cast<float>(row % 2) * 85,
                     1150 + static_cast<float>(row) * 95, 110,
                     row % 2 ? Darker(kTeal, 0.55f) : Darker(kTeal, 0.45f), Darker(kTeal, 0.35f), 6);
    return p.SavePng(file);
}

// The keeper's desk under the lamp, his journal lying open on it, the night in the window.
bool JournalDesk(const fs::path& file) {
    Painter p(1080, 1920, Darker(kWood, 0.55f));
    for (float x = 0; x < 1080; x += 135) p.FillRect(x, 0, 6, 1100, Darker(kWood, 0.42f));
    p.RoundedRect(560, 150, 420, 520, 24, Darker(kSlate, 0.7f), Darker(kSlate, 0.5f), 12);
    p.RoundedRect(580, 170, 380, 480, 14, Darker(kNavy, 0.8f), Darker(kNavy, 0.8f), 0);
    for (int i = 0; i < 22; ++i) {
        // The ranges keep the stars inside the pane and above the sea line at 520: x runs from 600
        // to 939 and y from 190 to 489.
        float x = 600 + static_cast<float>((i * 97) % 340), y = 190 + static_cast<float>((i * 151) % 300);
        p.Circle(x, y, 2.5f + static_cast<float>(i % 3), WithAlpha(kPaper, 0.8f), kPaper, 0);
    }
    // The lighthouse far off, lit again, beyond the sea line.
    p.FillRect(580, 520, 380, 130, Darker(kTeal, 0.5f));
    p.RoundedRect(846, 440, 20, 84, 6, kPaper, Darker(kPaper, 0.6f), 3);
    p.Glow(856, 436, 60, WithAlpha(kAmber, 0.6f));
    // The bar stands in the middle of the pane, at 770. It is drawn after the view so that the
    // night lies behind it.
    p.FillRect(762, 170, 16, 480, Darker(kSlate, 0.5f));
    // The desk, the lamp's glow on it, the open book, a pen and the oil lamp.
    p.RoundedRect(-20, 1040, 1120, 900, 0, kWood, Darker(kWood, 0.6f), 6);
    p.RoundedRect(-20, 1020, 1120, 50, 14, Brighter(kWood, 0.08f), Darker(kWood, 0.6f));
    p.Glow(300, 1000, 520, WithAlpha(kAmber, 0.24f));
    p.Polygon({{150, 1120}, {540, 1090}, {540, 1420}, {170, 1460}}, kPaper, Darker(kPaper, 0.6f));
    p.Polygon({{540, 1090}, {930, 1120}, {910, 1460}, {540, 1420}}, Brighter(kPaper, 0.02f),
              Darker(kPaper, 0.6f));
    p.FillRect(534, 1090, 12, 330, Darker(kPaper, 0.7f));
    // Lines of writing 38 apart on both pages. The left page ends on a short line, and the right
    // page's lines turn short after the fourth, stopping at x = 730 so that the pen, whose tip
    // starts at 748, lies clear of them.
    for (int i = 0; i < 7; ++i) {
        p.RoundedRect(200, 1150 + i * 38.f, i == 6 ? 180 : 300, 8, 4, WithAlpha(kInk, 0.55f), kInk, 0);
        p.RoundedRect(580, 1140 + i * 38.f, i > 3 ? 150 : 290, 8, 4, WithAlpha(kInk, 0.55f), kInk, 0);
    }
    p.FillRect(596, 1120, 90, 6, WithAlpha(kSignalRed, 0.8f));
    p.Polygon({{760, 1380}, {960, 1250}, {972, 1264}, {772, 1394}}, Darker(kNavy, 0.9f), kNavy, 3);
    p.Polygon({{760, 1380}, {772, 1394}, {748, 1400}}, kBrass, kBrass, 0);
    p.Glow(240, 800, 200, WithAlpha(kAmber, 0.45f));
    p.RoundedRect(180, 930, 120, 110, 30, kBrass, Darker(kBrass, 0.55f));
    p.RoundedRect(200, 760, 80, 180, 36, WithAlpha(kPaper, 0.35f), Darker(kPaper, 0.6f), 5);
    p.RoundedRect(222, 800, 36, 90, 18, kAmber, Darker(kAmber, 0.7f), 3);
    p.RoundedRect(190, 740, 100, 30, 10, kBrass, Darker(kBrass, 0.55f));
    return p.SavePng(file);
}

// The pier in the fog: planks running out into grey, lanterns on their posts, the beam far off.
bool FoggyPier(const fs::path& file) {
    Painter p(1080, 1920);
    Gradient(p, {Darker(kSlate, 0.7f), Mix(kSlate, kSteel, 0.35f), Mix(kSlate, kSteel, 0.55f)}, 0, 1100);
    // The water starts where the sky ends and covers the extra pixel of the sky's last band. Its
    // first colour is close to the sky's last, so the horizon is lost in the fog.
    Gradient(p, {Mix(kSlate, kSteel, 0.5f), Darker(kTeal, 0.55f), Darker(kTeal, 0.4f)}, 1100, 1920);
    p.Glow(180, 560, 300, WithAlpha(kAmber, 0.25f));
    p.RoundedRect(160, 520, 40, 300, 12, WithAlpha(Darker(kSlate, 0.6f), 0.7f),
                  WithAlpha(Darker(kSlate, 0.5f), 0.7f), 4);
    p.Polygon({{200, 540}, {1080, 380}, {1080, 520}}, WithAlpha(kAmber, 0.12f), WithAlpha(kAmber, 0.0f), 0);
    // The pier, narrowing into the fog.
    p.Polygon({{470, 1060}, {610, 1060}, {1040, 1920}, {40, 1920}}, kWood, Darker(kWood, 0.6f), 6);
    for (int i = 0; i < 14; ++i) {
        // Squaring t bunches the lines in the distance: the first gap is about 5 pixels and the
        // last about 126, which gives the planks their depth.
        float t = static_cast<float>(i) / 13, y = 1070 + t * t * 850;
        p.FillRect(540 - (70 + t * 430), y, 2 * (70 + t * 430), 4 + t * 6, Darker(kWood, 0.7f));
    }
    for (float side : {-1.f, 1.f})
        for (int i = 0; i < 4; ++i) {
            // Posts run from far to near, so a nearer one covers those behind it. Height, width,
            // glow and lamp all grow with t: the farthest post has h = 80 and w = 14, the nearest
            // 380 and 54.
            float t = static_cast<float>(i) / 3, x = 540 + side * (90 + t * 470), y = 1040 + t * 700;
            float h = 80 + t * 300, w = 14 + t * 40;
            p.RoundedRect(x - w / 2, y - h, w, h + 40, w / 3, Darker(kWood, 0.75f), Darker(kWood, 0.5f), 4);
            p.Glow(x, y - h - 10, 60 + t * 120, WithAlpha(kAmber, 0.55f));
            p.Circle(x, y - h - 10, 8 + t * 16, Brighter(kAmber, 0.1f), Darker(kAmber, 0.6f), 3);
        }
    // The fog goes on last so that it veils pier and lamps alike. The first pass is the denser
    // one; the second is fainter and lies lower, nearer to the viewer.
    Dabs(p, 0, 700, 1080, 700, WithAlpha(kSnow, 0.16f), 60, 220, 11);
    Dabs(p, 0, 1200, 1080, 700, WithAlpha(kSnow, 0.08f), 30, 260, 12);
    return p.SavePng(file);
}

void Gear(Painter& p, float cx, float cy, float r, int teeth, Color fill, float turn = 0) {
    const Color edge = Darker(fill, 0.55f);
    for (int i = 0; i < teeth; ++i) {
        // Teeth are spaced evenly from the angle turn, and w is half a tooth's width at its root.
        // With 12 teeth the pitch is 30 degrees and a tooth takes up 27, leaving a gap of 3. The
        // tip has 0.6 of that angle, so the teeth taper.
        float a = turn + 2 * kPi * static_cast<float>(i) / static_cast<float>(teeth),
              w = kPi / static_cast<float>(teeth) * 0.9f;
        auto at = [&](float rad, float ang) {
            return Vec2{cx + rad * std::cos(ang), cy + rad * std::sin(ang)};
        };
        p.Polygon({at(r * 0.9f, a - w), at(r * 1.14f, a - w * 0.6f), at(r * 1.14f, a + w * 0.6f),
                   at(r * 0.9f, a + w)},
                  fill, edge, 4);
    }
    // The disc comes after the teeth and hides their roots, which start inside it at 0.9 of the
    // radius. The teeth reach 1.14 times r, so gears that should seem to mesh must be placed with
    // that in mind.
    p.Circle(cx, cy, r, fill, edge, 6);
    p.Circle(cx, cy, r * 0.62f, Darker(fill, 0.85f), edge, 4);
    p.Circle(cx, cy, r * 0.16f, Darker(fill, 0.6f), edge, 3);
}

// Inside the clock tower: the great dial from behind, lit by the fog, gears and the pendulum.
bool ClockTower(const fs::path& file) {
    Painter p(1080, 1920);
    Gradient(p, {Darker(kBrown, 0.45f), Darker(kBrown, 0.6f), Darker(kBrown, 0.4f)}, 0, 1920);
    // Odd rows move left by half a brick's spacing, as in a laid wall. The seventh column still
    // ends at 1095 in those rows, so the right edge stays covered.
    for (int row = 0; row < 24; ++row)
        for (int col = 0; col < 7; ++col)
            p.RoundedRect(static_cast<float>(col) * 170 - static_cast<float>(row % 2) * 85,
                          static_cast<float>(row) * 80, 160, 72, 8, WithAlpha(Darker(kBrick, 0.6f), 0.5f),
                          WithAlpha(Darker(kBrick, 0.4f), 0.5f), 3);
    p.Glow(540, 560, 520, WithAlpha(Mix(kSteel, kPaper, 0.5f), 0.35f));
    p.Circle(540, 560, 380, WithAlpha(Mix(kSteel, kPaper, 0.6f), 0.55f), Darker(kBrass, 0.6f), 18);
    for (int i = 0; i < 12; ++i) {
        // Twelve marks, 30 degrees apart, on a ring from 300 to 350 around the dial's centre. The
        // 0.03 radians to either side make a mark about 21 pixels wide at its outer end.
        float a = 2 * kPi * static_cast<float>(i) / 12;
        p.Polygon({{540 + 300 * std::cos(a - 0.03f), 560 + 300 * std::sin(a - 0.03f)},
                   {540 + 350 * std::cos(a - 0.03f), 560 + 350 * std::sin(a - 0.03f)},
                   {540 + 350 * std::cos(a + 0.03f), 560 + 350 * std::sin(a + 0.03f)},
                   {540 + 300 * std::cos(a + 0.03f), 560 + 300 * std::sin(a + 0.03f)}},
                  Darker(kBrass, 0.5f), Darker(kBrass, 0.4f), 2);
    }
    // The two bars cross at the dial's centre (540, 560) and reach 370 from it, just short of the
    // rim at 380.
    p.FillRect(530, 190, 20, 740, WithAlpha(Darker(kBrass, 0.4f), 0.6f));
    p.FillRect(170, 550, 740, 20, WithAlpha(Darker(kBrass, 0.4f), 0.6f));
    Gear(p, 230, 1080, 170, 16, Darker(kBrass, 0.85f), 0.1f);
    Gear(p, 470, 1200, 110, 12, kBrass, 0.3f);
    Gear(p, 850, 1010, 210, 20, Darker(kBrass, 0.7f));
    Gear(p, 700, 1290, 80, 10, Mix(kBrass, kSteel, 0.4f), 0.2f);
    p.RoundedRect(525, 900, 30, 620, 12, kSteel, Darker(kSteel, 0.5f), 4);
    p.Circle(540, 1540, 70, kBrass, Darker(kBrass, 0.5f), 6);
    p.Glow(140, 1380, 240, WithAlpha(kAmber, 0.35f));
    p.RoundedRect(-20, 1420, 1120, 520, 0, Darker(kBrown, 0.55f), Darker(kBrown, 0.35f), 6);
    for (int i = 0; i < 6; ++i)
        p.FillRect(0, 1470 + static_cast<float>(i) * 80, 1080, 5, Darker(kBrown, 0.4f));
    Dabs(p, 0, 0, 1080, 1920, WithAlpha(kAmber, 0.04f), 50, 160, 21);
    return p.SavePng(file);
}

// Dawn over the harbour: the sky paling to rose and gold, the sun on the sea, the lighthouse on
// its rock and the clock tower across the inlet, the quay in front. It closes the story and
// carries the ending roll.
bool DawnHarbor(const fs::path& file) {
    Painter p(1080, 1920);
    const Color rose{0xE8 / 255.f, 0x9E / 255.f, 0x8C / 255.f},
        gold{0xF6 / 255.f, 0xC9 / 255.f, 0x7E / 255.f};
    Gradient(p, {Darker(kNavy, 0.9f), kSlate, Mix(kSlate, rose, 0.6f), rose, gold}, 0, 1000);
    Gradient(p, {Mix(gold, rose, 0.3f), Mix(kTeal, rose, 0.35f), Darker(kTeal, 0.7f)}, 1000, 1920);
    for (int i = 0; i < 12; ++i) {
        float x = static_cast<float>((i * 173) % 1040) + 20, y = static_cast<float>((i * 97) % 300) + 60;
        p.Circle(x, y, 2 + static_cast<float>(i % 2),
                 WithAlpha(kPaper, 0.5f - static_cast<float>(i % 3) * 0.12f), kPaper, 0);
    }
    for (int i = 0; i < 5; ++i)
        p.RoundedRect(static_cast<float>(i) * 260 - 120, 420 + static_cast<float>(i % 3) * 110, 380, 60, 30,
                      WithAlpha(Mix(rose, kPaper, 0.4f), 0.45f), WithAlpha(rose, 0), 0);
    p.Glow(560, 1000, 560, WithAlpha(gold, 0.6f));
    p.Circle(560, 1000, 120, Brighter(gold, 0.1f), WithAlpha(gold, 0.5f), 0);
    // This strip of sea is laid over the lower half of the sun, whose centre is on the horizon at
    // 1000. Being slightly translucent, it lets a trace of the disc show through.
    p.FillRect(0, 1000, 1080, 140, WithAlpha(Mix(gold, rose, 0.3f), 0.9f));
    for (int i = 0; i < 16; ++i) {
        // Glints on the water. The squared index spreads them out towards the viewer while they
        // widen from 60 to 330, and the remainder shifts each by -20 to 19 so that the column
        // looks broken. From i = 13, at y about 1551, they are covered by the quay.
        float y = 1010 + static_cast<float>(i * i) * 3.2f, w = 60 + static_cast<float>(i) * 18;
        p.RoundedRect(560 - w / 2 + static_cast<float>((i * 37) % 40 - 20), y, w, 6, 3,
                      WithAlpha(Brighter(gold, 0.15f), 0.7f), WithAlpha(gold, 0), 0);
    }
    // Across the inlet: the town and its clock tower.
    for (int i = 0; i < 8; ++i) {
        // Heights range from 40 to 89 and are taken off 1000, so the houses all stand on the
        // horizon.
        float x = 20 + static_cast<float>(i) * 52, h = 40 + static_cast<float>((i * 29) % 50);
        p.RoundedRect(x, 1000 - h, 48, h, 4, Mix(kSlate, rose, 0.25f), Mix(kSlate, rose, 0.15f), 2);
    }
    p.RoundedRect(200, 760, 90, 240, 6, Mix(kSlate, rose, 0.2f), Mix(kSlate, rose, 0.1f), 3);
    p.Polygon({{190, 770}, {300, 770}, {245, 700}}, Mix(kSlate, rose, 0.2f), Mix(kSlate, rose, 0.1f), 3);
    p.Circle(245, 820, 30, Mix(gold, kPaper, 0.5f), Mix(kSlate, rose, 0.1f), 4);
    // The lighthouse on its rock, its lamp still lit.
    p.Polygon({{720, 1030}, {1080, 1010}, {1080, 1120}, {690, 1110}}, Darker(kSlate, 0.8f),
              Darker(kSlate, 0.6f), 4);
    p.Polygon({{846, 620}, {914, 620}, {940, 1020}, {820, 1020}}, kPaper, Darker(kPaper, 0.6f), 5);
    for (float y : {720.f, 860.f})
        p.Polygon({{838, y}, {922, y}, {926, y + 50}, {834, y + 50}}, kSignalRed, Darker(kSignalRed, 0.6f),
                  3);
    p.RoundedRect(836, 560, 88, 70, 14, Darker(kNavy, 0.9f), Darker(kNavy, 0.6f), 4);
    p.Glow(880, 594, 160, WithAlpha(kAmber, 0.6f));
    p.Circle(880, 594, 22, Brighter(kAmber, 0.15f), kAmber, 0);
    // Boats coming home.
    for (auto [x, y, w] : {std::tuple{380.f, 1180.f, 120.f}, {640.f, 1260.f, 90.f}, {160.f, 1320.f, 150.f}}) {
        // Hull and sail are fractions of w, so one number sets the size of a boat: at 120 wide the
        // hull is about 26 deep and the mast rises 84.
        p.Polygon({{x, y}, {x + w, y}, {x + w * 0.85f, y + w * 0.22f}, {x + w * 0.12f, y + w * 0.22f}},
                  Darker(kNavy, 0.9f), Darker(kNavy, 0.6f), 3);
        p.Polygon({{x + w * 0.45f, y - w * 0.7f},
                   {x + w * 0.5f, y - w * 0.7f},
                   {x + w * 0.85f, y - 6},
                   {x + w * 0.45f, y - 6}},
                  WithAlpha(kPaper, 0.85f), Darker(kPaper, 0.6f), 2);
    }
    // The quay.
    p.Polygon({{0, 1560}, {1080, 1500}, {1080, 1920}, {0, 1920}}, Mix(kSlate, rose, 0.3f),
              Darker(kSlate, 0.7f), 6);
    for (int i = 0; i < 9; ++i)
        p.FillRect(static_cast<float>(i) * 130, 1540, 6, 380, WithAlpha(Darker(kSlate, 0.7f), 0.6f));
    p.FillRect(0, 1700, 1080, 6, WithAlpha(Darker(kSlate, 0.7f), 0.6f));
    Dabs(p, 0, 0, 1080, 1000, WithAlpha(gold, 0.06f), 40, 200, 31);
    Dabs(p, 0, 1100, 1080, 500, WithAlpha(kPaper, 0.05f), 30, 160, 32);
    return p.SavePng(file);
}

// A soft dark band down the middle, laid over the dawn so that the credits read against it.
bool RollVeil(const fs::path& file) {
    Painter p(1080, 1920);
    for (int x = 0; x < 1080; x += 4) {
        // x + 2 is the middle of the 4-pixel column. t is 1 at the centre line and falls to 0 at
        // 500 pixels from it; the max stops it going negative near the edges, where the column
        // gets no opacity.
        float t = std::max(0.f, 1 - std::abs(static_cast<float>(x) + 2 - 540) / 500);
        // The cubic flattens the fade at both ends, so the band has no visible border and no ridge
        // in the middle. Opacity peaks at 0.5; 250 pixels from the centre, t is 0.5 and the
        // opacity 0.25.
        p.FillRect(static_cast<float>(x), 0, 4, 1920,
                   WithAlpha(Darker(kNavy, 0.8f), 0.5f * t * t * (3 - 2 * t)));
    }
    return p.SavePng(file);
}

// The opening's stormy panels, 1000 x 1000: low clouds, slanting rain, the dark town, the lighthouse
// gone out, the quay where the last ferry leaves Minato.
void StormSky(Painter& p, uint32_t seed) {
    Gradient(p, {Darker(kSlate, 0.45f), Darker(kSlate, 0.7f), Mix(kSlate, kSteel, 0.2f)}, 0, 1000);
    for (int i = 0; i < 9; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Clouds start between -200 and 799 across and between -40 and 219 down, so some are cut
        // by the edges. Position comes from different bits of one number, and the seed is a copy,
        // so the caller's value doesn't change.
        float x = static_cast<float>(seed % 1000) - 200, y = static_cast<float>((seed >> 10) % 260) - 40;
        p.RoundedRect(x, y, 420, 150, 75, Darker(kSlate, 0.55f + 0.05f * static_cast<float>(i % 3)),
                      Darker(kSlate, 0.45f), 6);
    }
}

void Rain(Painter& p, int count, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Drops start up to 50 beyond either side because each streak slants: it falls 64 while
        // moving 22 to the left, and a drop from past the right edge fills that corner.
        float x = static_cast<float>(seed % 1100) - 50, y = static_cast<float>((seed >> 11) % 1000);
        p.Polygon({{x, y}, {x + 3, y}, {x - 19, y + 64}, {x - 22, y + 64}}, WithAlpha(kSteel, 0.35f),
                  WithAlpha(kSteel, 0.35f), 0);
    }
}

void Lightning(Painter& p, float x, float y) {
    p.Glow(x, y + 120, 260, WithAlpha(kPaper, 0.25f));
    p.Polygon({{x, y}, {x + 40, y}, {x + 6, y + 120}, {x + 44, y + 120}}, kPaper, Darker(kPaper, 0.8f), 3);
    // The lower piece starts 4 above the end of the upper one, so the two overlap and the bolt has
    // no gap at its bend.
    p.Polygon({{x + 6, y + 116}, {x + 44, y + 116}, {x - 30, y + 290}}, kPaper, Darker(kPaper, 0.8f), 3);
}

void Sea(Painter& p, float top) {
    // Fills from top to the bottom of a 1000-high panel, so it paints out whatever reached below
    // that level. Anything that should stand in front of the water has to be drawn afterwards.
    p.FillRect(0, top, 1000, 1000 - top, Darker(kTeal, 0.4f));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col)
            p.RoundedRect(static_cast<float>(col) * 180 + static_cast<float>(row % 2) * 90 - 40,
                          top + 20 + static_cast<float>(row) * 45, 120, 10, 5, WithAlpha(kSteel, 0.25f),
                          WithAlpha(kSteel, 0.0f), 0);
}

// The opening's panels stand on its dark backdrop in a cream frame with round corners, as the
// other panels do.
void PanelFrame(Painter& p) {
    const Color backdrop{0x14 / 255.f, 0x1B / 255.f, 0x33 / 255.f};
    const float r = 44;
    // Cuts the corners by painting the backdrop over them row by row, with the same rows mirrored
    // at the bottom. inset is the distance from the edge to the arc at the middle of the row:
    // about 37.4 in the first row and almost 0 in the last. This has to follow all other drawing,
    // or rain would fall across the corners.
    for (int row = 0; row < static_cast<int>(r); ++row) {
        const float dy = r - static_cast<float>(row) - 0.5f;
        const float inset = r - std::sqrt(std::max(0.f, r * r - dy * dy));
        for (float y : {static_cast<float>(row), 999.f - static_cast<float>(row)}) {
            p.FillRect(0, y, inset, 1, backdrop);
            p.FillRect(1000 - inset, y, inset, 1, backdrop);
        }
    }
    // The fill has no opacity, so only the cream line is added, and it follows the same radius as
    // the cut corners.
    p.RoundedRect(0, 0, 1000, 1000, r, WithAlpha(kPaper, 0), kPaper, 10);
}

bool OpeningStormTown(const fs::path& file) {
    Painter p(1000, 1000);
    StormSky(p, 41);
    Lightning(p, 700, 150);
    for (int i = 0; i < 11; ++i) {
        // Houses are 260 to 399 tall with their feet at 700, where the sea is drawn afterwards.
        // The three windows end 210 below the eaves, so they fit even the lowest house.
        float x = static_cast<float>(i) * 95 - 20, h = 260 + static_cast<float>((i * 53) % 140);
        p.RoundedRect(x, 700 - h, 90, h, 4, Darker(kSlate, 0.5f), Darker(kSlate, 0.35f), 4);
        p.Polygon({{x - 6, 700 - h}, {x + 96, 700 - h}, {x + 45, 640 - h}}, Darker(kSlate, 0.45f),
                  Darker(kSlate, 0.35f), 4);
        for (int w = 0; w < 3; ++w)
            p.RoundedRect(x + 20, 720 - h + static_cast<float>(w) * 80, 18, 30, 3, Darker(kNavy, 0.7f),
                          Darker(kNavy, 0.5f), 2);
    }
    Sea(p, 700);
    Rain(p, 160, 42);
    PanelFrame(p);
    return p.SavePng(file);
}

bool OpeningStormLighthouse(const fs::path& file) {
    Painter p(1000, 1000);
    StormSky(p, 51);
    Lightning(p, 180, 120);
    p.Polygon({{420, 860}, {620, 860}, {700, 1000}, {320, 1000}}, Darker(kSlate, 0.6f), Darker(kSlate, 0.45f),
              5);
    p.Polygon({{468, 330}, {552, 330}, {584, 870}, {436, 870}}, Darker(kPaper, 0.7f), Darker(kPaper, 0.45f),
              5);
    for (float y : {470.f, 650.f})
        p.Polygon({{460, y}, {560, y}, {566, y + 56}, {454, y + 56}}, Darker(kSignalRed, 0.7f),
                  Darker(kSignalRed, 0.5f), 3);
    p.RoundedRect(456, 250, 108, 90, 16, Darker(kNavy, 0.8f), Darker(kNavy, 0.55f), 5);
    p.RoundedRect(476, 268, 68, 54, 10, Darker(kSlate, 0.6f), Darker(kNavy, 0.55f), 3);  // the lamp, dark
    p.RoundedRect(440, 234, 140, 22, 10, Darker(kNavy, 0.7f), Darker(kNavy, 0.5f), 4);
    Sea(p, 820);
    Rain(p, 160, 52);
    PanelFrame(p);
    return p.SavePng(file);
}

bool OpeningStormQuay(const fs::path& file) {
    Painter p(1000, 1000);
    StormSky(p, 61);
    Sea(p, 560);
    // The last ferry going out, its lamps small in the rain.
    p.Polygon({{640, 520}, {900, 520}, {870, 580}, {670, 580}}, Darker(kNavy, 0.8f), Darker(kNavy, 0.55f), 4);
    p.RoundedRect(700, 470, 130, 56, 8, Darker(kSlate, 0.7f), Darker(kNavy, 0.55f), 4);
    for (float x : {720.f, 760.f, 800.f}) p.Circle(x, 496, 6, kAmber, Darker(kAmber, 0.6f), 0);
    p.Glow(760, 500, 90, WithAlpha(kAmber, 0.25f));
    // The quay, its lamp posts dark.
    p.Polygon({{0, 700}, {1000, 640}, {1000, 1000}, {0, 1000}}, Darker(kSlate, 0.8f), Darker(kSlate, 0.55f),
              6);
    for (int i = 0; i < 4; ++i) {
        float x = 80 + static_cast<float>(i) * 260;
        // Each post is 14 higher than the one before, close to the quay's own rise of about 16
        // over the same 260 pixels, so the posts seem to stand along its sloping edge.
        p.RoundedRect(x, 440 - static_cast<float>(i) * 14, 16, 270, 6, Darker(kNavy, 0.7f),
                      Darker(kNavy, 0.5f), 3);
        p.RoundedRect(x - 14, 420 - static_cast<float>(i) * 14, 44, 34, 8, Darker(kSlate, 0.6f),
                      Darker(kNavy, 0.5f), 3);
    }
    Rain(p, 160, 62);
    PanelFrame(p);
    return p.SavePng(file);
}

// Saves a small canvas just as the painter creates it, with nothing drawn on it.
bool Clear(const fs::path& file) {
    Painter p(4, 4);
    return p.SavePng(file);
}

}  // namespace

// Writes the whole set under content and tells whether all of it succeeded. The flag is combined
// with &=, which evaluates its right side even when the flag is already false, so one failure
// doesn't keep later files from being written. Replacing it with && would change that.
bool GenerateStoryAssets(const fs::path& content) {
    fs::path images = content / "images/story", sounds = content / "sounds";
    fs::path folder = images / "characters";
    bool ok = true;
    for (const Character& c : Cast()) {
        const std::string name = c.file;
        ok &= Picture(folder / (name + "_stand.png"), kCanvasW, kCanvasH,
                      [&](const Pen& pen) { Base(pen, c); });
        for (const Pose& pose : c.poses)
            ok &= Picture(folder / (name + "_pose_" + pose.expression + ".png"), kCanvasW, kCanvasH,
                          [&](const Pen& pen) { PoseLayer(pen, c, pose, true); });
        // The keeper has his base and poses by now. He gets no body or face picture; the room
        // shows him through the single picture made after the loop.
        if (c.who == Who::Genzo) continue;
        // For the rooms and the opening: the arms down and the head blank, and the quiet face.
        ok &= Picture(folder / (name + "_body.png"), kCanvasW, kCanvasH, [&](const Pen& pen) {
            Base(pen, c);
            // Uses the first pose with its face left out. The face picture below takes its
            // expression from the same pose, so the two belong together.
            PoseLayer(pen, c, c.poses.front(), false);
        });
        ok &= Picture(folder / (name + "_真顔.png"), kFaceSize, kFaceSize, [&](const Pen& pen) {
            // Shifts the pen by 120 - 210 = -90 and 120 - 190 = -70, which brings the head's
            // centre to (120, 120), the middle of the face picture. The scale stays 1 so that the
            // face fits the full-size body.
            Pen face{pen.p, kFaceSize / 2.f - kHeadX, kFaceSize / 2.f - kHeadY, 1};
            Features(face, c.poses.front().face, c.eyes, {kHeadX, kHeadY});
        });
    }
    // back() is the keeper only as long as he stays the last entry of the cast.
    ok &= Keeper(content / "images/rooms/keeper.png", Cast().back());
    ok &= LanternRoom(images / "bg/lantern_room.png");
    ok &= StormyNight(images / "bg/stormy_night.png");
    ok &= JournalDesk(images / "bg/journal_desk.png");
    ok &= FoggyPier(images / "bg/foggy_pier.png");
    ok &= ClockTower(images / "bg/clock_tower.png");
    ok &= DawnHarbor(images / "bg/dawn_harbor.png");
    ok &= RollVeil(images / "bg/roll_veil.png");
    ok &= OpeningStormTown(images / "op_storm_town.png");
    ok &= OpeningStormLighthouse(images / "op_storm_lighthouse.png");
    ok &= OpeningStormQuay(images / "op_storm_quay.png");
    ok &= Card(images / "ui/window.png", 1000, 380, 32, kPaper, Darker(kPaper, 0.55f));
    ok &= Card(images / "ui/name_plate.png", 380, 92, 24, kAmber, Darker(kAmber, 0.55f));
    ok &= Card(images / "ui/choice.png", 760, 130, 30, kTeal, Darker(kTeal, 0.55f));
    ok &= Card(images / "ui/skip.png", 200, 90, 24, WithAlpha(kSlate, 0.9f), kPaper);
    ok &= Card(images / "ui/title_plate.png", 820, 120, 28, kSlate, kAmber);
    ok &= Clear(images / "ui/toumei.png");

    ok &= Chime(sounds / "se/bell.ogg", {659.25, 987.77}, 0.35, 0.3, 1.0, 3);
    ok &= Chime(sounds / "se/rumble.ogg", {55.0, 61.7, 49.0}, 0.18, 0.5, 1.0, 2);
    ok &= Chime(sounds / "se/page.ogg", {1318.5}, 0.05, 0.12, 1.0, 12);
    return ok;
}

}  // namespace gh::gen
