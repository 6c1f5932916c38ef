#include "tools/gen/IconArt.h"

#include <string>
#include <system_error>

#include "tools/gen/Painter.h"

namespace gh::gen {

namespace {
using namespace palette;

// The title's emblem made for a tile: the lighthouse on its rock with the beam across a night
// sky, on a rounded square. Lines thin out and details drop as the size goes down.
bool Icon(int size, const std::filesystem::path& file) {
    const float s = static_cast<float>(size) / 512.f;
    const float line = size >= 64 ? 10 * s : 1.2f;
    Painter p(size, size);
    p.RoundedRect(8 * s, 8 * s, 496 * s, 496 * s, 96 * s, kNavy, kAmber, size >= 32 ? 12 * s : 1.f);
    p.Polygon({{256 * s, 170 * s}, {470 * s, 96 * s}, {470 * s, 232 * s}}, WithAlpha(kAmber, 0.45f),
              WithAlpha(kAmber, 0.45f), 0);
    p.Polygon({{256 * s, 170 * s}, {42 * s, 110 * s}, {42 * s, 220 * s}}, WithAlpha(kAmber, 0.25f),
              WithAlpha(kAmber, 0.25f), 0);
    if (size >= 48)
        for (auto [x, y] : {std::pair{110.f, 90.f}, {380.f, 300.f}, {90.f, 300.f}, {420.f, 380.f}})
            p.Circle(x * s, y * s, 7 * s, kPaper, kPaper, 0);
    p.Polygon({{40 * s, 420 * s}, {472 * s, 420 * s}, {472 * s, 470 * s}, {40 * s, 470 * s}},
              Darker(kTeal, 0.7f), Darker(kTeal, 0.7f), 0);
    // The tower, widening to its foot, with its red band and the lit lamp room.
    p.Polygon({{222 * s, 200 * s}, {290 * s, 200 * s}, {318 * s, 430 * s}, {194 * s, 430 * s}}, kPaper, kInk,
              line);
    p.Polygon({{210 * s, 290 * s}, {302 * s, 290 * s}, {308 * s, 340 * s}, {204 * s, 340 * s}}, kSignalRed,
              kSignalRed, 0);
    p.RoundedRect(214 * s, 140 * s, 84 * s, 64 * s, 10 * s, kAmber, kInk, line);
    p.Glow(256 * s, 172 * s, 70 * s, WithAlpha(kAmber, 0.6f));
    p.Polygon({{204 * s, 142 * s}, {308 * s, 142 * s}, {256 * s, 100 * s}}, kSlate, kInk, line);
    return p.SavePng(file);
}
}  // namespace

bool GenerateIcons(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = true;
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
        ok = Icon(size, dir / (std::to_string(size) + ".png")) && ok;
    return ok;
}

}  // namespace gh::gen
