/*
 * Builds the geometry and painted details that quest scenes are drawn from, in screen coordinates
 * where y grows downwards. Turned, TurnedBox and Arc return bare point lists; the other functions
 * paint straight onto the caller's Painter, and GearShape and Paper pass turned rectangles to it
 * as polygons. Drawing order matters, since later shapes cover earlier ones. Scattered details
 * come from a seeded generator, so the same seed repeats the same picture.
 */
#include "tools/gen/QuestShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gh::gen::quest {

using namespace palette;

namespace {
constexpr float kDegree = std::numbers::pi_v<float> / 180;
}

// Corners are laid out around the pivot, then rotated clockwise for positive degrees. With h 100
// and pivotY 20 the unturned shape runs from cy - 80 to cy + 20; turned by 90, its long end points
// right, to cx + 80.
std::vector<Vec2> Turned(float cx, float cy, float w, float h, float degrees, float pivotY) {
    float a = degrees * kDegree, c = std::cos(a), s = std::sin(a);
    std::vector<Vec2> out;
    for (auto [x, y] :
         {std::pair{-w / 2, -h + pivotY}, {w / 2, -h + pivotY}, {w / 2, pivotY}, {-w / 2, pivotY}})
        out.push_back({cx + x * c - y * s, cy + x * s + y * c});
    return out;
}

std::vector<Vec2> TurnedBox(float cx, float cy, float w, float h, float degrees) {
    float a = degrees * kDegree, c = std::cos(a), s = std::sin(a);
    std::vector<Vec2> out;
    for (auto [x, y] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
        out.push_back({cx + x * c - y * s, cy + x * s + y * c});
    return out;
}

// Yields steps + 1 points, both ends included; steps must be at least 1 because the sweep is
// divided by it.
std::vector<Vec2> Arc(float cx, float cy, float r, float from, float to, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / steps) * kDegree;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

void Stroke(Painter& p, const std::vector<Vec2>& points, float width, Color fill, float outline) {
    auto pass = [&](float radius, Color c) {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            Vec2 a = points[i], b = points[i + 1];
            float length = std::hypot(b.x - a.x, b.y - a.y);
            // Circles sit no more than 4 units apart, so they merge into a line: a segment of 100
            // gets 51. The minimum of 1 keeps a zero-length segment from dividing by zero.
            int steps = std::max(1, static_cast<int>(length / 2));
            for (int s = 0; s <= steps; ++s) {
                float t = static_cast<float>(s) / steps;
                p.Circle(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, radius, c, c, 0);
            }
        }
    };
    // The outline is finished for the whole path before the fill starts, otherwise one segment's
    // dark edge would cut across its neighbour's fill at a joint.
    if (outline > 0) pass(width / 2 + outline, Darker(fill, 0.55f));
    pass(width / 2, fill);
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

void Planks(Painter& p, float x0, float y0, float w, float h, float step, Color fill) {
    p.FillRect(x0, y0, w, h, fill);
    int i = 0;
    // step must be positive or the loop never ends.
    for (float x = x0; x < x0 + w; x += step, ++i) {
        p.FillRect(x, y0, step, h, i % 2 ? Brighter(fill, 0.015f) : fill);
        p.FillRect(x, y0, 5, h, Darker(fill, 0.72f));
        // Knots and nail heads, sparse.
        if (i % 3 == 1)
            p.Circle(x + step * 0.55f, y0 + h * 0.3f + (i % 5) * 40.f, 7, Darker(fill, 0.8f),
                     Darker(fill, 0.7f), 2);
        p.Circle(x + 16, y0 + 24, 4, Darker(fill, 0.6f), Darker(fill, 0.6f), 0);
    }
}

void GearShape(Painter& p, float cx, float cy, float r, Color c, float turn, float mark) {
    // Each tooth starts at the centre, and the disc drawn next hides all but its outer 0.22 r.
    for (int i = 0; i < 10; ++i)
        p.Polygon(Turned(cx, cy, r * 0.32f, r * 1.22f, turn + i * 36.f, 0), c, Darker(c, 0.55f), 5);
    p.Circle(cx, cy, r, c, Darker(c, 0.55f));
    p.Circle(cx, cy, r * 0.72f, Darker(c, 0.9f), Darker(c, 0.7f), 3);
    for (int i = 0; i < 4; ++i) {
        float a = (turn + 45 + i * 90.f) * kDegree;
        p.Circle(cx + r * 0.47f * std::sin(a), cy - r * 0.47f * std::cos(a), r * 0.12f, Darker(c, 0.65f),
                 Darker(c, 0.55f), 2);
    }
    p.Circle(cx, cy, r * 0.28f, Darker(kNavy, 0.8f), Darker(c, 0.55f), 5);
    // mark isn't added to turn, so a caller turning the gear must turn the mark too. Negative
    // means no mark, so a quarter turn to the left is 270, not -90.
    if (mark >= 0) {
        float a = mark * kDegree;
        float mx = cx + r * 0.84f * std::sin(a), my = cy - r * 0.84f * std::cos(a);
        p.Glow(mx, my, r * 0.5f, WithAlpha(kAmber, 0.35f));
        p.Polygon(TurnedBox(mx, my, r * 0.24f, r * 0.3f, mark), kSignalRed, Darker(kSignalRed, 0.55f), 4);
    }
}

void FogBanks(Painter& p, float y0, float h, float alpha, unsigned seed) {
    for (int i = 0; i < 14; ++i) {
        seed = seed * 1103515245u + 12345u;
        float x = -200 + static_cast<float>((seed >> 8) % 1400);
        seed = seed * 1103515245u + 12345u;
        // y is a bank's top edge, so fog may reach up to 170 below y0 + h.
        float y = y0 + static_cast<float>((seed >> 8) % 1000) / 1000 * h;
        float w = 360 + static_cast<float>(i % 4) * 90, hh = 90 + static_cast<float>(i % 3) * 40;
        p.RoundedRect(x, y, w, hh, hh / 2, WithAlpha(kFog, alpha), WithAlpha(kFog, alpha), 0);
    }
}

void Paper(Painter& p, float cx, float cy, float w, float h, float degrees, Color fill) {
    p.Polygon(TurnedBox(cx + 8, cy + 10, w, h, degrees), WithAlpha(kInk, 0.35f), WithAlpha(kInk, 0.35f), 0);
    p.Polygon(TurnedBox(cx, cy, w, h, degrees), fill, Darker(fill, 0.6f), 4);
}

}  // namespace gh::gen::quest
