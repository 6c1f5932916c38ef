/*
 * Pictures are built by blending soft-edged shapes into a float RGBA buffer whose alpha is kept
 * separate from the colour. Rectangles, circles and polygons each hand Shape a signed distance
 * function; Shape turns distance into pixel coverage and mixes outline with fill, and Blend lays
 * the result over what is there. Glow and Inset work out their own coverage and go straight to
 * Blend, while clipping only lowers alpha. Calls take effect at once, so later shapes cover
 * earlier ones, and SavePng finally rounds the buffer to 8 bits per channel.
 */
#include "tools/gen/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/media/PngCodec.h"

namespace gh::gen {

Color Darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
// The same amount goes onto each channel, so a colour gets paler as well as lighter; the cap keeps
// a channel from passing 1.
Color Brighter(Color c, float amount) {
    return {std::min(1.f, c.r + amount), std::min(1.f, c.g + amount), std::min(1.f, c.b + amount), c.a};
}
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

Painter::Painter(int width, int height, Color background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

// Source-over for colours not multiplied by their alpha, hence the division by outA. A
// half-covered opaque pixel over an empty one gets alpha 0.5 and the full source colour, so no
// dark fringe appears. The position is not checked here: callers must keep x and y inside the
// picture.
void Painter::Blend(int x, int y, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    Color& d = pixels_[static_cast<size_t>(y) * width_ + x];
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    auto mix = [&](float src, float dst) { return (src * a + dst * d.a * (1 - a)) / outA; };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA};
}

void Painter::Shape(float x0, float y0, float x1, float y1,
                    const std::function<float(float, float)>& distance, Color fill, Color outline,
                    float outlineWidth) {
    // The box is widened by a pixel because coverage reaches half a pixel beyond the edge, then
    // cut to the picture, which lets callers draw shapes partly or wholly outside it.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            float d = distance(x + 0.5f, y + 0.5f);
            float outer = Clamp01(0.5f - d);
            if (outer <= 0) continue;
            // The outline lies inside the edge. With a width of 6, a pixel centre 3 inside has
            // inner 0 and is pure outline, while one 7 inside has inner 1 and is pure fill. A
            // width of 0 ignores the outline colour altogether.
            float inner = outlineWidth > 0 ? Clamp01(0.5f - (d + outlineWidth)) : 1.f;
            Color c{Lerp(outline.r, fill.r, inner), Lerp(outline.g, fill.g, inner),
                    Lerp(outline.b, fill.b, inner), Lerp(outline.a, fill.a, inner)};
            Blend(x, y, c, outer);
        }
    }
}

void Painter::Inset(const Painter& picture, int x, int y, float radius) {
    const float w = static_cast<float>(picture.width_), h = static_cast<float>(picture.height_);
    for (int py = 0; py < picture.height_; ++py)
        for (int px = 0; px < picture.width_; ++px) {
            const int tx = x + px, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            // Distance past the rounded corner, for a soft edge there as elsewhere.
            const float fx = px + 0.5f, fy = py + 0.5f;
            // The pixel centre is clamped to the box of corner centres, so only corner pixels are
            // measured round a corner. The radius may not exceed half the shorter side, as
            // std::clamp needs its low bound below its high one.
            const float cx = std::clamp(fx, radius, w - radius), cy = std::clamp(fy, radius, h - radius);
            const float outside = std::hypot(fx - cx, fy - cy) - radius;
            Blend(tx, ty, picture.pixels_[static_cast<size_t>(py) * picture.width_ + px],
                  Clamp01(0.5f - outside));
        }
}

void Painter::FillRect(float x, float y, float w, float h, Color fill) {
    RoundedRect(x, y, w, h, 0, fill, fill, 0);
}

namespace {
// The signed distance to a rounded rectangle's edge, negative inside.
auto RoundedRectDistance(float x, float y, float w, float h, float radius) {
    float cx = x + w / 2, cy = y + h / 2, bx = w / 2, by = h / 2;
    // A radius over half the shorter side is cut down to it: a 100 by 40 rectangle asked for 30
    // gets 20, and its ends become half circles.
    radius = std::min({radius, bx, by});
    return [=](float px, float py) {
        // Folding by abs treats the four corners as one. For a 100 by 40 box at the origin with
        // radius 10, the point (105, 20) gives qx 15 and qy -10, so the result is 15 + 0 - 10 = 5
        // outside.
        float qx = std::abs(px - cx) - bx + radius, qy = std::abs(py - cy) - by + radius;
        float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}
}  // namespace

void Painter::RoundedRect(float x, float y, float w, float h, float radius, Color fill, Color outline,
                          float outlineWidth) {
    Shape(x, y, x + w, y + h, RoundedRectDistance(x, y, w, h, radius), fill, outline, outlineWidth);
}

void Painter::ClipToRoundedRect(float x, float y, float w, float h, float radius) {
    auto distance = RoundedRectDistance(x, y, w, h, radius);
    // The whole picture is visited, since what has to go lies outside the rectangle. Colour stays
    // and only alpha shrinks, so a second call with the same shape thins the soft edge again.
    for (int py = 0; py < height_; ++py)
        for (int px = 0; px < width_; ++px) {
            const float inside = Clamp01(0.5f - distance(px + 0.5f, py + 0.5f));
            if (inside < 1) pixels_[static_cast<size_t>(py) * width_ + px].a *= inside;
        }
}

void Painter::Circle(float cx, float cy, float r, Color fill, Color outline, float outlineWidth) {
    Shape(
        cx - r, cy - r, cx + r, cy + r, [=](float px, float py) { return std::hypot(px - cx, py - cy) - r; },
        fill, outline, outlineWidth);
}

void Painter::Polygon(const std::vector<Vec2>& points, Color fill, Color outline, float outlineWidth) {
    if (points.size() < 3) return;
    float area = 0;
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
        x0 = std::min(x0, a.x), y0 = std::min(y0, a.y), x1 = std::max(x1, a.x), y1 = std::max(y1, a.y);
    }
    // The sign of the summed cross products tells which way the points run. Multiplying by it
    // makes the outer side of each edge positive for either winding.
    float winding = area > 0 ? 1.f : -1.f;
    Shape(
        x0, y0, x1, y1,
        [&](float px, float py) {
            // The largest distance outside any edge's line: exact along edges, close enough at corners.
            float d = -1e9f;
            for (size_t i = 0; i < points.size(); ++i) {
                const Vec2& a = points[i];
                const Vec2& b = points[(i + 1) % points.size()];
                float ex = b.x - a.x, ey = b.y - a.y;
                float len = std::hypot(ex, ey);
                // Two equal neighbouring points make an edge without direction; skipping it avoids
                // a division by zero.
                if (len <= 0) continue;
                float side = ((px - a.x) * ey - (py - a.y) * ex) / len * winding;
                d = std::max(d, side);
            }
            return d;
        },
        fill, outline, outlineWidth);
}

void Painter::Glow(float cx, float cy, float radius, Color color) {
    int ix0 = std::max(0, static_cast<int>(cx - radius)),
        ix1 = std::min(width_ - 1, static_cast<int>(cx + radius));
    int iy0 = std::max(0, static_cast<int>(cy - radius)),
        iy1 = std::min(height_ - 1, static_cast<int>(cy + radius));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            float t = 1 - std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            // Squaring makes the light fall off quickly: halfway out, a quarter of the colour's
            // alpha is left.
            if (t > 0) Blend(x, y, color, t * t);
        }
}

bool Painter::SavePng(const std::filesystem::path& file) const {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
    std::vector<uint32_t> argb(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        argb[i] = byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    if (Png::Write(file, argb.data(), width_, height_, width_, &error, Png::WriteStyle::Shipped)) return true;
    std::fprintf(stderr, "glassharbor-gen: %s: %s\n", file.string().c_str(), error.c_str());
    return false;
}

}  // namespace gh::gen
