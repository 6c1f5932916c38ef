#pragma once
#include <cstdint>

namespace gh {

// Counters of the drawing since the renderer started (benchmarks and tests read them).
struct RenderStats {
    int64_t frames = 0;
    int64_t images = 0;              // pictures and plain rectangles drawn
    int64_t labels = 0;              // labels drawn
    int64_t textTexturesMade = 0;    // label pictures made (a label's text, size or colour changed)
    int64_t spriteTexturesMade = 0;  // sprite pictures uploaded
};

}  // namespace gh
