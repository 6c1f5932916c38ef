#pragma once
#include <vector>

#include "engine/object/World.h"

namespace gh {

// Components of type T (or derived) on active objects of the loaded scenes: the persistent scene
// first, then scenes in load order, each depth-first in sibling order.
template <class T>
T* FindFirst() {
    for (Scene* scene : World::Get().AllScenes()) {
        for (Transform* root : scene->roots) {
            if (T* found = root->gameObject()->GetComponentInChildren<T>(false)) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> out;
    for (Scene* scene : World::Get().AllScenes()) {
        for (Transform* root : scene->roots) {
            for (T* t : root->gameObject()->GetComponentsInChildren<T>(false)) out.push_back(t);
        }
    }
    return out;
}

}  // namespace gh
