/*
 * Draws pictures and synthesises sounds that several screens have in common. Each helper paints a
 * Painter or fills a Sound, saves it and returns whether the save succeeded. Card, Chime and Pad
 * are open to other generators, while GenerateSharedAssets runs the private helpers and gathers
 * their results into one flag.
 */
#include "tools/gen/SharedArt.h"

#include "tools/gen/Painter.h"
#include "tools/gen/Sound.h"

namespace gh::gen {

using namespace palette;

namespace {

// A lit ship's lantern: teal frame, glowing amber glass.
bool LitLamp(const std::filesystem::path& file) {
    Painter p(240, 320);
    p.Glow(120, 175, 120, WithAlpha(kAmber, 0.55f));
    p.RoundedRect(95, 14, 50, 40, 18, kTeal, Darker(kTeal), 6);
    p.RoundedRect(60, 50, 120, 34, 12, Brighter(kTeal), Darker(kTeal), 6);
    p.RoundedRect(70, 80, 100, 170, 20, kAmber, Darker(kTeal), 6);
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
    // The bow is drawn after the shaft to cover its left end, which starts at x 60, inside the
    // bow's reach of 12 to 84.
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
    s.Tone(0.06, 0.28, 1318.5, 0.25, 10);
    return s.Save(file);
}

}  // namespace

bool Card(const std::filesystem::path& file, int w, int h, float radius, Color fill, Color edge,
          float outline) {
    Painter p(w, h);
    p.RoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h), radius, fill, edge, outline);
    return p.SavePng(file);
}

bool Chime(const std::filesystem::path& file, const std::vector<double>& notes, double step, double level,
           double length, double decay) {
    // Leaves one step more than the notes need: two notes 0.05 apart and 0.25 long get 0.35
    // seconds, and the last ends at 0.30. Notes overlap and add up when step is shorter than
    // length.
    Sound s(step * static_cast<double>(notes.size()) + length);
    for (size_t i = 0; i < notes.size(); ++i)
        s.Tone(step * static_cast<double>(i), length, notes[i], level, decay);
    return s.Save(file);
}

bool Pad(const std::filesystem::path& file, const std::vector<double>& chord, double level) {
    Sound s(4.0);
    // A tremolo of 0.25 Hz makes exactly one swell in four seconds. Each frequency is used as
    // given, so it must be a multiple of 0.25 Hz to meet itself at the loop point.
    for (double f : chord) s.LoopTone(f, level, 0.25);
    return s.Save(file);
}

bool GenerateSharedAssets(const std::filesystem::path& content) {
    auto images = content / "images";
    auto sounds = content / "sounds";
    bool ok = true;
    // Using &= rather than && lets the remaining files be written after one fails.
    ok &= LitLamp(images / "story/lamp_on.png");
    ok &= Key(images / "items/key.png");
    ok &= Button(images / "ui/button.png");
    ok &= Panel(images / "ui/dialog.png", 960, 420, Darker(kPaper, 0.55f));
    ok &= Panel(images / "ui/field.png", 720, 120, kInk);
    ok &= Decide(sounds / "se/decide.ogg");
    return ok;
}

}  // namespace gh::gen
