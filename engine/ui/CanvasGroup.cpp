#include "engine/ui/CanvasGroup.h"

#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(CanvasGroup, "CanvasGroup");

namespace {
// The enabled groups on one object, in order, without making a list.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
    for (const auto& c : go->components())
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && !g->isDestroying() && g->enabled()) f(g);
}
}  // namespace

CanvasGroup::State CanvasGroup::Effective(const GameObject* go) {
    State s;
    if (live_ == 0) return s;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        bool stop = false;
        ForEachGroup(t->gameObject(), [&](CanvasGroup* g) {
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        });
        if (stop) break;
    }
    return s;
}

CanvasGroup* CanvasGroup::Disabling(const GameObject* go) {
    if (live_ == 0) return nullptr;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        bool stop = false;
        CanvasGroup* disabling = nullptr;
        ForEachGroup(t->gameObject(), [&](CanvasGroup* g) {
            if (disabling) return;
            if (!g->interactable) disabling = g;
            stop = stop || g->ignoreParentGroups;
        });
        if (disabling) return disabling;
        if (stop) break;
    }
    return nullptr;
}

}  // namespace gh
