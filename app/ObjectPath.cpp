/*
 * Turns a slash-separated path into an object and, when that fails, into a message saying where
 * the path stopped matching. The lookup itself is left to the engine's FindObjectByPath; the
 * explanation walks the loaded scenes again, splitting the path, following it below roots of the
 * right name and keeping the deepest match. It then lists the names found at that level, so a
 * mistyped part shows in the message.
 */
#include "app/ObjectPath.h"

#include <vector>

#include "engine/core/Excerpt.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace gh::app {

namespace {
// Empty parts are kept: "A//B" gives "A", "" and "B", and an empty path gives one empty part. The
// result thus has at least one element, which lets Explain read parts[0] unchecked.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

// Follows the parts below `t`; returns how many matched and leaves `t` at the last match.
size_t Follow(Transform*& t, const std::vector<std::string>& parts) {
    // The caller has matched the root, so counting starts at 1.
    size_t matched = 1;
    for (; matched < parts.size(); ++matched) {
        Transform* next = nullptr;
        for (Transform* c : t->children())
            if (c->gameObject()->name == parts[matched] && !c->gameObject()->isDestroying()) {
                next = c;
                break;
            }
        if (!next) break;
        t = next;
    }
    return matched;
}

std::string Names(const std::vector<Transform*>& list) {
    std::string out;
    for (Transform* t : list) out += (out.empty() ? "" : ", ") + t->gameObject()->name;
    return out.empty() ? "none" : out;
}

std::string Joined(const std::vector<std::string>& parts, size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += (i ? "/" : "") + parts[i];
    return out;
}
}  // namespace

GameObject* ObjectPath::Find(const std::string& path) { return FindObjectByPath(path); }

std::string ObjectPath::Explain(const std::string& path) {
    auto parts = Split(path);
    Transform* best = nullptr;
    size_t bestMatched = 0;
    std::vector<Transform*> allRoots;
    std::string sceneNames;
    for (Scene* scene : World::Get().AllScenes()) {
        if (!scene->roots.empty() || !scene->isPersistent)
            sceneNames += (sceneNames.empty() ? "" : ", ") + scene->name;
        for (Transform* root : scene->roots) {
            allRoots.push_back(root);
            if (root->gameObject()->name != parts[0]) continue;
            Transform* t = root;
            size_t matched = Follow(t, parts);
            // On a tie the earlier root stays, because the comparison is strict.
            if (matched > bestMatched) best = t, bestMatched = matched;
        }
    }
    std::string where = "no object at \"" + Excerpt(path) + "\": ";
    // Follow returns at least 1, so a null best means that no root had the right name.
    if (!best)
        return where + "no root object \"" + Excerpt(parts[0]) + "\" in the loaded scenes (" + sceneNames +
               "; roots: " + Names(allRoots) + ")";
    return where + "\"" + Excerpt(Joined(parts, bestMatched)) + "\" has no child \"" +
           Excerpt(parts[bestMatched]) + "\" (children: " + Names(best->children()) + ")";
}

}  // namespace gh::app
