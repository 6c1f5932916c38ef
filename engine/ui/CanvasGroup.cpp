#include "engine/ui/CanvasGroup.h"

#include "engine/object/Registry.h"

namespace gh {

GH_COMPONENT(CanvasGroup, "CanvasGroup");

CanvasGroup::State CanvasGroup::Effective(const GameObject* go) {
    State s;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return s;
}

CanvasGroup* CanvasGroup::Disabling(const GameObject* go) {
    for (Transform* t = go->transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return g;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return nullptr;
}

}  // namespace gh
