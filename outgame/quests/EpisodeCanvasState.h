#pragma once
#include <cstdint>

namespace Orvo::WVRNEscape {

// The episode screen shows the continue panel (Main) or the quest buttons (EpisodeSelect).
enum class EpisodeCanvasState : int32_t { Main = 0, EpisodeSelect = 1 };

}  // namespace Orvo::WVRNEscape
