/*
 * Makes live objects from stored templates or from other live objects, both by way of JSON. A
 * template hands its JSON straight to an ObjectBuilder; a live object is first serialised into the
 * same form and then built as if it came from a file. Objects inside the copied tree get ids
 * starting with "#", those outside it ids starting with "@", which are made known to the builder
 * before it builds.
 */
#include "engine/scene/Instantiate.h"

#include <unordered_map>

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/RectTransform.h"

namespace gh {

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    ObjectBuilder builder(tmpl.path + ".json");
    GameObject* go = builder.Build(tmpl.root, parent, nullptr);
    builder.Finish();
    return go;
}

namespace {
// Calls itself for the children in their order. ids must hold every object of the tree, as at()
// throws for a missing one.
Json SerializeObject(GameObject* go, WriteContext& ctx,
                     const std::unordered_map<const GameObject*, std::string>& ids) {
    Json out = Json::object();
    out["name"] = go->name;
    out["id"] = ids.at(go);
    if (!go->activeSelf()) out["active"] = false;
    if (!go->tag.empty()) out["tag"] = go->tag;
    Transform* t = go->transform();
    out["position"] = FieldTraits<Vec3>::Write(t->localPosition, ctx);
    out["scale"] = FieldTraits<Vec3>::Write(t->localScale, ctx);
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
        out["rect"] = Json{{"size", FieldTraits<Vec2>::Write(rt->sizeDelta, ctx)},
                           {"anchorMin", FieldTraits<Vec2>::Write(rt->anchorMin, ctx)},
                           {"anchorMax", FieldTraits<Vec2>::Write(rt->anchorMax, ctx)},
                           {"pivot", FieldTraits<Vec2>::Write(rt->pivot, ctx)}};
    }
    Json comps = Json::array();
    for (auto& c : go->components()) {
        // The transform is in the component list too, but its values are already written above.
        if (c.get() == t) continue;
        const Component& component = *c;
        const ComponentType* ct = ComponentRegistry::Find(std::type_index(typeid(component)));
        if (!ct) continue;  // code-only components are not part of the copy
        Json cj = Json::object();
        cj["type"] = ct->name;
        Json fields = ct->write(*c, ctx);
        // Fields lie beside "type" in one object, so a declared field must not bear that name.
        for (auto it = fields.begin(); it != fields.end(); ++it) cj[it.key()] = it.value();
        comps.push_back(std::move(cj));
    }
    out["components"] = std::move(comps);
    Json kids = Json::array();
    for (Transform* k : t->children()) kids.push_back(SerializeObject(k->gameObject(), ctx, ids));
    out["children"] = std::move(kids);
    return out;
}
}  // namespace

Json SerializeTree(GameObject* root, const std::function<std::string(const GameObject*)>& externalId) {
    std::unordered_map<const GameObject*, std::string> ids;
    int next = 0;
    // All ids are given out before anything is written, so a component can refer to an object that
    // comes later in the tree. Three objects become "#0", "#1" and "#2" in visiting order.
    root->ForEachInTree([&](GameObject* go) { ids[go] = "#" + std::to_string(next++); });
    WriteContext ctx;
    ctx.idOf = [&](const GameObject* go) -> std::string {
        if (auto it = ids.find(go); it != ids.end()) return it->second;
        // With no externalId, an outside object gets an empty id.
        return externalId ? externalId(go) : std::string();
    };
    return SerializeObject(root, ctx, ids);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    std::unordered_map<std::string, GameObject*> externals;
    Json tree = SerializeTree(original, [&](const GameObject* go) {
        std::string id = "@" + std::to_string(go->GetInstanceID());
        // Filled as a side effect of serialising, so the map is complete only once SerializeTree
        // returns. The cast is needed because the callback gets a const pointer while the builder
        // takes a mutable one.
        externals[id] = const_cast<GameObject*>(go);
        return id;
    });
    ObjectBuilder builder("copy of " + original->name);
    // Must come before Build, so that ids such as "@42" are known when the tree is built.
    for (auto& [id, go] : externals) builder.AddExternal(id, go);
    // A scene's root object copied without a parent goes to the active scene, even if the original
    // lives in another. The original's own parent is never taken over: without `parent`, the copy
    // of a child is built with none.
    if (!parent && original->transform()->parent() == nullptr && original->scene()) {
        GameObject* go = builder.Build(tree, nullptr, World::Get().activeScene());
        builder.Finish();
        return go;
    }
    GameObject* go = builder.Build(tree, parent, nullptr);
    builder.Finish();
    return go;
}

}  // namespace gh
