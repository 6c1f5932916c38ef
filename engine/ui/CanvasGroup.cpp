#include "engine/ui/CanvasGroup.h"

#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/ui/Selectable.h"

namespace gh {

GH_COMPONENT(CanvasGroup, "CanvasGroup");
GH_DOCS({"CanvasGroup",
         "Fades and switches off the controls of its object and the objects below it together."},
        {"CanvasGroup.alpha", "Multiplies the alpha of everything below."},
        {"CanvasGroup.interactable", "Off: no control below takes taps."},
        {"CanvasGroup.blocksRaycasts", "Off: taps pass through everything below."},
        {"CanvasGroup.ignoreParentGroups", "Leaves the groups above out of it."});

namespace {
// The component as a group that counts (enabled, not being destroyed), or nullptr.
CanvasGroup* Counting(Component* c) {
    auto* g = dynamic_cast<CanvasGroup*>(c);
    return g && !g->isDestroying() && g->enabled() ? g : nullptr;
}
}  // namespace

void CanvasGroup::ControlsChanged() {
    // A disabled group decides nothing for a control; the walk leaves out inactive parts, whose
    // controls look again when they are enabled.
    if (enabled() && !isDestroying() && gameObject()) Selectable::RefreshTree(gameObject());
}

// Also when destroyed while its object stays: a group being destroyed no longer counts.
void CanvasGroup::OnEnable() { Selectable::RefreshTree(gameObject()); }
void CanvasGroup::OnDisable() { Selectable::RefreshTree(gameObject()); }

CanvasGroup::State CanvasGroup::Effective(const GameObject* go) {
    State s;
    if (live_ == 0) return s;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            CanvasGroup* g = Counting(c.get());
            if (!g) continue;
            // Alphas multiply, so 0.5 under 0.5 gives 0.25; either flag, once false, stays false.
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Checked after the object's whole component list, so other groups on the same object
        // still count.
        if (stop) break;
    }
    return s;
}

CanvasGroup* CanvasGroup::Disabling(const GameObject* go) {
    if (live_ == 0) return nullptr;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            CanvasGroup* g = Counting(c.get());
            if (!g) continue;
            // Tested before the stop flag, so a group that ignores its parents can itself be the
            // one disabling.
            if (!g->interactable) return g;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return nullptr;
}

}  // namespace gh
