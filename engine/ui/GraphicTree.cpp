/*
 * Flattens the object trees under the enabled root canvases into one list of graphics, back to
 * front. Prepare brings rectangles up to date and hands its roots to Collect, which runs Walk from
 * each one. Group alpha and raycast blocking travel down that recursion and are stored with each
 * graphic.
 */
#include "engine/ui/GraphicTree.h"

#include <algorithm>

#include "engine/object/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"

namespace gh {

namespace {
struct GroupState {
    float alpha = 1;
    bool blocks = true;
};

// `state` is passed by value, so a group changes its own object and those below it but not its
// siblings.
void Walk(GameObject* go, GroupState state, Canvas* canvas, std::vector<GraphicEntry>& out) {
    if (!go->activeSelf()) return;
    const auto& components = go->components();
    // Groups are read in a pass of their own, so one listed after a graphic on the same object
    // still affects it.
    for (auto& c : components) {
        auto* group = dynamic_cast<CanvasGroup*>(c.get());
        if (!group || !group->enabled()) continue;
        if (group->ignoreParentGroups) state = GroupState{};
        state.alpha *= group->alpha;
        state.blocks = state.blocks && group->blocksRaycasts;
    }
    for (auto& c : components) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled()) out.push_back({g, canvas, state.alpha, state.blocks});
    }
    for (Transform* child : go->transform()->children()) Walk(child->gameObject(), state, canvas, out);
}
}  // namespace

std::vector<Canvas*> GraphicTree::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindAll<Canvas>())
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<Canvas*> GraphicTree::Prepare() {
    std::vector<Canvas*> roots = RootCanvases();
    // Root rectangles come before the grids, which read rectangle sizes to count their cells.
    for (Canvas* c : roots) c->DriveRect();
    GridLayoutGroup::ApplyAll();
    return roots;
}

std::vector<GraphicEntry> GraphicTree::Collect() { return Collect(RootCanvases()); }

std::vector<GraphicEntry> GraphicTree::Collect(const std::vector<Canvas*>& roots) {
    std::vector<GraphicEntry> out;
    for (Canvas* canvas : roots) {
        // Groups above the canvas still count (a canvas under a faded object fades with it).
        GroupState above;
        if (Transform* parent = canvas->transform()->parent()) {
            auto s = CanvasGroup::Effective(parent->gameObject());
            above = {s.alpha, s.blocksRaycasts};
        }
        Walk(canvas->gameObject(), above, canvas, out);
    }
    return out;
}

}  // namespace gh
