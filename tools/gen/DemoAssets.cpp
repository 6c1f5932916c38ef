/*
 * Draws the demo scene's pictures and synthesises its sounds from fixed numbers, so no source
 * artwork is needed. GenerateDemoAssets picks the output paths and calls one helper per kind of
 * asset; each helper builds its own Painter or Sound, fills it and returns whether saving worked.
 * Within a picture the order of calls matters, as later shapes cover earlier ones.
 */
#include "tools/gen/DemoAssets.h"

#include "tools/gen/Painter.h"
#include "tools/gen/Sound.h"

namespace gh::gen {

using namespace palette;

namespace {

// A room at night: wall, a window onto the harbour, a shelf, the floor. Interactive things are
// separate pictures placed over it.
bool Room(const std::filesystem::path& file) {
    Painter p(1080, 1920, kNavy);
    // Window onto the harbour.
    p.RoundedRect(140, 300, 800, 560, 28, Darker(kNavy, 0.7f), Darker(kSlate, 0.8f), 18);
    p.Circle(790, 410, 60, kPaper, Darker(kPaper, 0.85f), 6);
    p.Glow(790, 410, 170, WithAlpha(kPaper, 0.18f));
    // Each entry is a building's left edge, width and height; all stand on the waterline at 700.
    // The walls run 10 lower, and the water painted next covers that strip.
    for (auto [x, w, h] :
         {std::tuple{170, 120, 150}, {300, 90, 210}, {400, 150, 120}, {560, 100, 250}, {670, 170, 160}}) {
        float top = 700.f - h;
        p.RoundedRect(x, top, w, h + 10, 8, Darker(kSlate, 0.75f), Darker(kSlate, 0.55f), 6);
        // One row of windows per full 60 of height: the 250 high building gets 4 and the 120 high
        // one gets 2.
        for (int wy = 0; wy < h / 60; ++wy)
            p.RoundedRect(x + 20, top + 24 + wy * 60, 22, 26, 5, kAmber, Darker(kAmber), 0);
    }
    // The window's rectangle inset by its outline of 18: 140 + 18 = 158 on the left and 860 - 18 =
    // 842 at the bottom.
    p.FillRect(158, 700, 764, 142, Darker(kTeal, 0.45f));
    for (int i = 0; i < 6; ++i)
        p.RoundedRect(200 + i * 120, 740 + (i % 2) * 40, 70, 8, 4, WithAlpha(kAmber, 0.6f), kAmber, 0);
    // The bars come after the view so that they cross it.
    p.FillRect(532, 312, 16, 536, Darker(kSlate, 0.8f));
    p.FillRect(152, 580, 776, 16, Darker(kSlate, 0.8f));
    // Shelf with a few boxes.
    p.RoundedRect(120, 1180, 840, 44, 12, kSlate, Darker(kSlate), 6);
    p.RoundedRect(170, 1060, 150, 124, 14, Darker(kSlate, 0.9f), Darker(kSlate, 0.6f), 6);
    p.RoundedRect(760, 1090, 140, 94, 14, Darker(kSlate, 0.9f), Darker(kSlate, 0.6f), 6);
    // Floor.
    p.RoundedRect(-20, 1480, 1120, 460, 0, kSlate, Darker(kSlate), 6);
    for (int i = 0; i < 5; ++i) p.FillRect(0, 1560 + i * 80, 1080, 4, Darker(kSlate, 0.85f));
    return p.SavePng(file);
}

// A ship's lantern: teal frame, amber glass (brighter than the room, as interactive things are).
bool Lamp(const std::filesystem::path& file, bool lit) {
    // Both states share size and shapes, so one picture can replace the other without a jump.
    Painter p(240, 320);
    if (lit) p.Glow(120, 175, 120, WithAlpha(kAmber, 0.55f));
    p.RoundedRect(95, 14, 50, 40, 18, kTeal, Darker(kTeal), 6);
    p.RoundedRect(60, 50, 120, 34, 12, Brighter(kTeal), Darker(kTeal), 6);
    p.RoundedRect(70, 80, 100, 170, 20, lit ? kAmber : Darker(kAmber, 0.45f), Darker(kTeal), 6);
    p.RoundedRect(112, 86, 16, 158, 6, Brighter(kTeal), Darker(kTeal), 0);
    p.RoundedRect(50, 246, 140, 40, 12, Brighter(kTeal), Darker(kTeal), 6);
    return p.SavePng(file);
}

// An item icon: a single bold key, readable at 160 units.
bool Key(const std::filesystem::path& file) {
    Painter p(160, 160);
    Color fill = kAmber, edge = Darker(kAmber, 0.55f);
    p.RoundedRect(60, 66, 86, 26, 10, fill, edge, 6);
    p.RoundedRect(112, 86, 18, 34, 6, fill, edge, 6);
    p.RoundedRect(132, 86, 16, 26, 6, fill, edge, 6);
    // The ring is drawn after the shaft and hides its left end: the shaft starts at 60, the ring
    // reaches 84.
    p.Circle(48, 79, 36, fill, edge, 6);
    p.Circle(48, 79, 13, Darker(kNavy, 0.9f), edge, 6);
    return p.SavePng(file);
}

bool Button(const std::filesystem::path& file) {
    Painter p(480, 140);
    p.RoundedRect(0, 0, 480, 140, 36, kTeal, Darker(kTeal), 6);
    p.RoundedRect(18, 14, 444, 34, 16, WithAlpha(kWhite, 0.10f), kTeal, 0);
    return p.SavePng(file);
}

bool Panel(const std::filesystem::path& file, int w, int h, Color edge) {
    Painter p(w, h);
    p.RoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h), 28, kPaper, edge, 6);
    return p.SavePng(file);
}

bool Decide(const std::filesystem::path& file) {
    Sound s(0.35);
    s.Tone(0.0, 0.30, 880.0, 0.35, 9);
    // Starts while the first tone still sounds and ends at 0.06 + 0.28 = 0.34, just inside the
    // 0.35 second buffer.
    s.Tone(0.06, 0.28, 1318.5, 0.25, 10);
    return s.SaveWav(file);
}

// A gentle looping pad: four seconds of a soft open chord, every partial whole in the loop.
bool Pad(const std::filesystem::path& file) {
    Sound s(4.0);
    // A partial is whole when frequency times 4 seconds is an integer: 277.25 * 4 = 1109 cycles.
    // Keep this when changing a note or the length, or the loop's seam may click.
    for (double f : {110.0, 165.0, 220.0, 277.25}) s.LoopTone(f, 0.09, 0.25);
    return s.SaveWav(file);
}

}  // namespace

bool GenerateDemoAssets(const std::filesystem::path& content) {
    auto images = content / "images";
    auto sounds = content / "sounds";
    bool ok = true;
    // &= does not short-circuit, so a failed file turns the result false but the remaining ones
    // are still written.
    ok &= Room(images / "demo/room.png");
    ok &= Lamp(images / "demo/lamp_off.png", false);
    ok &= Lamp(images / "demo/lamp_on.png", true);
    ok &= Key(images / "demo/key.png");
    ok &= Button(images / "ui/button.png");
    ok &= Panel(images / "ui/dialog.png", 960, 420, Darker(kPaper, 0.55f));
    ok &= Panel(images / "ui/field.png", 720, 120, kInk);
    ok &= Decide(sounds / "se/decide.wav");
    ok &= Pad(sounds / "bgm/harbor_night.wav");
    return ok;
}

}  // namespace gh::gen
