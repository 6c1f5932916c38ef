#pragma once
#include <string_view>
#include <vector>

#include "engine/object/World.h"

namespace gh {

// The object at a path of names from a scene root ("Canvas/Room/Door"), looked for in every loaded
// scene (the persistent one first), inactive objects included. Objects being destroyed are gone
// already, as for Transform::Find.
GameObject* FindObjectByPath(std::string_view path);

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
