/*
 * Collects the game objects of the scene's root transforms into a new vector, in sibling order.
 */
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

namespace gh {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots.size());
    for (Transform* t : roots) out.push_back(t->gameObject());
    return out;
}

}  // namespace gh
