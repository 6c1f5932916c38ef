#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "tools/gen/Painter.h"

namespace gh::gen::quest {

constexpr Color kFog{0xC8 / 255.f, 0xD2 / 255.f, 0xDC / 255.f};
// The cold blue before dawn and its first light, for the clock tower.
constexpr Color kDawnBlue{0x3A / 255.f, 0x4E / 255.f, 0x7A / 255.f};
constexpr Color kDawnRose{0xE8 / 255.f, 0xA0 / 255.f, 0x88 / 255.f};

// A `w` x `h` rectangle hanging from (cx, cy + pivotY) turned by `degrees` about (cx, cy), as a
// polygon: a clock hand or a gear tooth.
std::vector<Vec2> Turned(float cx, float cy, float w, float h, float degrees, float pivotY = 0);
// A rectangle turned about its own centre.
std::vector<Vec2> TurnedBox(float cx, float cy, float w, float h, float degrees);
// Points on a circular arc, angles in degrees (0 to the right, growing clockwise on screen).
std::vector<Vec2> Arc(float cx, float cy, float r, float from, float to, int steps = 40);
// A round-capped line with the darker outline of every shape.
void Stroke(Painter& p, const std::vector<Vec2>& points, float width, Color fill, float outline = 6);
void Stars(Painter& p, float x0, float y0, float w, float h, int count, unsigned seed);
// Vertical boards with seams, a plank wall.
void Planks(Painter& p, float x0, float y0, float w, float h, float step, Color fill);
// A brass gear of ten teeth; `mark` (degrees, 0 up, clockwise) puts a notch of amber on its rim.
void GearShape(Painter& p, float cx, float cy, float r, Color c, float turn = 0, float mark = -1);
// Soft drifting banks of fog over a band.
void FogBanks(Painter& p, float y0, float h, float alpha, unsigned seed);
// A sheet of paper turned a little, with a shadow.
void Paper(Painter& p, float cx, float cy, float w, float h, float degrees, Color fill);

}  // namespace gh::gen::quest
