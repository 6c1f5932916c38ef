#pragma once
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace gh::gen {

// Flat shapes with soft edges on an RGBA picture, in pixels with y growing downward as in the
// saved file. Each filled shape takes an outline drawn inside its edge, as the art direction asks.
class Painter {
  public:
    Painter(int width, int height, Color background = Color::clear());

    int width() const { return width_; }
    int height() const { return height_; }

    void FillRect(float x, float y, float w, float h, Color fill);
    void RoundedRect(float x, float y, float w, float h, float radius, Color fill, Color outline,
                     float outlineWidth = 6);
    void Circle(float cx, float cy, float r, Color fill, Color outline, float outlineWidth = 6);
    // A convex polygon, points in either winding.
    void Polygon(const std::vector<Vec2>& points, Color fill, Color outline, float outlineWidth = 6);
    // A soft round glow fading from `color` at the centre to nothing at `radius`.
    void Glow(float cx, float cy, float radius, Color color);
    // Clears what lies outside a rounded rectangle (its edge soft), so that a framed picture's
    // corners show what is behind it.
    void ClipToRoundedRect(float x, float y, float w, float h, float radius);
    // Lays `picture` over this one with its top left corner at (x, y), its corners rounded by
    // `radius`: for a drawing that must stay inside a window of another.
    void Inset(const Painter& picture, int x, int y, float radius);

    // Writes a PNG as shipped pictures are: unfiltered, compressed hardest, without alpha when
    // opaque. Flat art comes out a fifth smaller than with filters, and decodes several times
    // faster. False (with the reason on standard error) when it cannot.
    bool SavePng(const std::filesystem::path& file) const;

  private:
    // `distance(x, y)`: signed distance to the shape's edge, negative inside.
    void Shape(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& distance,
               Color fill, Color outline, float outlineWidth);
    void Blend(int x, int y, Color c, float coverage);

    int width_, height_;
    std::vector<Color> pixels_;
};

// The palette of the harbour town at night.
namespace palette {
constexpr Color kNavy{0x1B / 255.f, 0x24 / 255.f, 0x40 / 255.f};
constexpr Color kSlate{0x2B / 255.f, 0x3A / 255.f, 0x5C / 255.f};
constexpr Color kTeal{0x2E / 255.f, 0x6F / 255.f, 0x7E / 255.f};
constexpr Color kAmber{0xF2 / 255.f, 0xB0 / 255.f, 0x5E / 255.f};
constexpr Color kPaper{0xF4 / 255.f, 0xEB / 255.f, 0xD9 / 255.f};
constexpr Color kInk{0x1A / 255.f, 0x1A / 255.f, 0x1A / 255.f};
constexpr Color kWhite{1, 1, 1};
// Beyond those six, kept muted so that they sit in the night scenes.
constexpr Color kWood{0x3F / 255.f, 0x54 / 255.f, 0x6E / 255.f};
constexpr Color kBrass{0xC9 / 255.f, 0xA2 / 255.f, 0x6B / 255.f};
constexpr Color kSteel{0x9F / 255.f, 0xB4 / 255.f, 0xC4 / 255.f};
constexpr Color kSignalRed{0xC8 / 255.f, 0x55 / 255.f, 0x3D / 255.f};
}  // namespace palette

Color Darker(Color c, float factor = 0.62f);
Color Brighter(Color c, float amount = 0.12f);
Color WithAlpha(Color c, float a);

}  // namespace gh::gen
