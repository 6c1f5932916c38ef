#pragma once
#include <vector>

#include "engine/ui/Graphic.h"

namespace gh {

class Canvas;

// One graphic in drawing order, with what the canvas groups above it make of it.
struct GraphicEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas it is drawn with
    float alpha = 1;           // product of the group alphas above it
    bool blocksRaycasts = true;
};

// The drawn user interface as one ordered list: root canvases by sorting order (ties in scene
// order), each depth-first in sibling order, so later entries are drawn on top. Drawing and
// raycasts both read it, so what is seen on top is what a press reaches.
class GraphicTree {
  public:
    // Brings the tree up to date first: places root canvases and applies grid layouts. Returns
    // the root canvases, for a Collect straight after it.
    static std::vector<Canvas*> Prepare();
    // Active, enabled graphics under enabled canvases, bottom first.
    static std::vector<GraphicEntry> Collect();
    static std::vector<GraphicEntry> Collect(const std::vector<Canvas*>& roots);
    static std::vector<Canvas*> RootCanvases();
};

}  // namespace gh
