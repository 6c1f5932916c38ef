/*
 * Resolves a slash-separated path by matching its first name against scene roots and handing the
 * rest to Transform::Find.
 */
#include "engine/object/Find.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace gh {

GameObject* FindObjectByPath(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : World::Get().AllScenes())
        for (Transform* root : scene->roots) {
            GameObject* go = root->gameObject();
            // Root names may repeat: when the rest of the path is not found under one root, the
            // search moves on to the next.
            if (go->name != rootName || go->isDestroying()) continue;
            if (slash == std::string_view::npos) return go;
            // As Transform::Find: "Root/" is the root itself.
            if (Transform* found = root->Find(path.substr(slash + 1))) return found->gameObject();
        }
    return nullptr;
}

}  // namespace gh
