#include "engine/object/Find.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace gh {

namespace {
// The child of `t` named `name` that is not being destroyed.
Transform* Child(Transform* t, std::string_view name) {
    for (Transform* c : t->children())
        if (c->gameObject()->name == name && !c->gameObject()->isDestroying()) return c;
    return nullptr;
}

// Follows `rest` (names between slashes; "" names a child without a name) below `t`.
Transform* Follow(Transform* t, std::string_view rest) {
    while (t) {
        size_t slash = rest.find('/');
        t = Child(t, rest.substr(0, slash));
        if (slash == std::string_view::npos) return t;
        rest = rest.substr(slash + 1);
    }
    return nullptr;
}
}  // namespace

GameObject* FindObjectByPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : World::Get().AllScenes())
        for (Transform* root : scene->roots) {
            GameObject* go = root->gameObject();
            if (go->name != rootName || go->isDestroying()) continue;
            if (slash == std::string_view::npos) return go;
            if (Transform* found = Follow(root, path.substr(slash + 1))) return found->gameObject();
        }
    return nullptr;
}

}  // namespace gh
