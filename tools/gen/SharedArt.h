#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace gh::gen {

// Pictures and sounds several screens share (buttons, panels, the key, the lit lantern, the
// decide sound, the harbour pad), written under `content`.
bool GenerateSharedAssets(const std::filesystem::path& content);

// The drawings the screens' generators have in common.

// A rounded card filling a `w` x `h` picture: `fill` inside an `edge` outline.
bool Card(const std::filesystem::path& file, int w, int h, float radius, Color fill, Color edge,
          float outline = 6);
// Notes struck `step` seconds apart, each ringing `length` seconds and dying away at `decay`.
bool Chime(const std::filesystem::path& file, const std::vector<double>& notes, double step, double level,
           double length = 0.5, double decay = 7);
// A gentle looping pad: four seconds of a soft held chord, every partial whole in the loop.
bool Pad(const std::filesystem::path& file, const std::vector<double>& chord, double level = 0.08);

}  // namespace gh::gen
