/*
 * Hit-tests a point by walking the collected graphics backwards, so the last entry comes first in
 * the result.
 */
#include "engine/ui/Raycast.h"

#include "engine/ui/GraphicTree.h"
#include "engine/ui/RectTransform.h"

namespace gh {

std::vector<RaycastResult> Raycast(Vec2 point) {
    GraphicTree::Prepare();
    std::vector<GraphicEntry> entries = GraphicTree::Collect();
    std::vector<RaycastResult> hits;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || !it->blocksRaycasts) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Rect r = rt->WorldRect();
        // Contains includes the edges, so without the size checks an empty rectangle could still
        // be hit at its own corner.
        if (r.width <= 0 || r.height <= 0 || !r.Contains(point)) continue;
        hits.push_back({g->gameObject(), g});
    }
    return hits;
}

}  // namespace gh
