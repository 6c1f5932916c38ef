/*
 * Reads template files into a cache of shared pointers, and reads, writes and instantiates the
 * fields that refer to one. A reference holds either a file template or a live object, with an
 * optional component name. Template paths are loaded while the field is read, so a wrong one fails
 * then and not at the first instantiation.
 */
#include "engine/scene/Template.h"

#include <unordered_map>

#include "engine/core/StaticResets.h"
#include "engine/object/Registry.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectBuilder.h"

namespace gh {

namespace {
std::unordered_map<std::string, std::shared_ptr<Template>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Template>> cache;
    return cache;
}
GH_STATIC_RESET([] { Cache().clear(); });
}  // namespace

// The cache key is the path without ".json". A template is stored only after every check has
// passed, so a failed load is tried again on the next call.
std::shared_ptr<Template> Template::Load(const std::string& path) {
    auto& cache = Cache();
    std::string file = path + ".json";
    if (auto it = cache.find(path); it != cache.end()) {
        // A hit reads no file, so the watch is told of it here.
        ContentWatch::Note(file);
        return it->second;
    }
    if (!ContentPath::Exists(file)) throw ContentError("template \"" + path + "\" not found (" + file + ")");
    auto t = std::make_shared<Template>();
    t->path = path;
    t->root = ReadContentJson(file);
    if (!t->root.is_object()) throw ContentError(file + ": a template is one object");
    cache[path] = t;
    return t;
}

void Template::ClearCache() { Cache().clear(); }

// A file template wins over a live object; null means that neither gives anything to copy.
GameObject* TemplateRefBase::InstantiateObject(Transform* parent) const {
    if (tmpl) return Instantiate(*tmpl, parent);
    if (GameObject* go = live.get()) return Instantiate(go, parent);
    return nullptr;
}

void TemplateRefTraits::Read(const Json& j, TemplateRefBase& v, ReadContext& ctx, bool wantComponent) {
    // Starting from an empty reference makes a JSON null clear the field.
    v = TemplateRefBase{};
    if (j.is_null()) return;
    if (!j.is_object()) ctx.Fail("expected {\"template\": \"templates/Name\"} or {\"ref\": \"id\"}");
    if (j.contains("component")) {
        if (!j["component"].is_string()) ctx.Fail("a reference's \"component\" must be a type name");
        v.component = j["component"].get<std::string>();
    }
    if (j.contains("template")) {
        if (!j["template"].is_string()) ctx.Fail("expected a template path");
        try {
            v.tmpl = Template::Load(j["template"].get<std::string>());
        } catch (const ContentError& e) {
            ctx.Fail(e.what());
        }
        if (wantComponent && !v.component.empty() && !ComponentRegistry::Find(v.component))
            ctx.Fail("unknown component type \"" + v.component + "\"");
        if (wantComponent && !v.component.empty()) {
            // Only the root's own list is searched, matching the GetComponent call that
            // TemplateRef makes on the copied root.
            bool found = false;
            if (v.tmpl->root.contains("components"))
                for (auto& c : v.tmpl->root["components"])
                    if (c.is_object() && c.contains("type") && c["type"] == v.component) found = true;
            if (!found) ctx.Fail("the template's root has no component " + v.component);
        }
        return;
    }
    v.live = ReadObjectRef(j, ctx);
}

Json TemplateRefTraits::Write(const TemplateRefBase& v, WriteContext& ctx) {
    Json out;
    if (v.tmpl) {
        out = Json{{"template", v.tmpl->path}};
    } else if (GameObject* go = v.live.get()) {
        out = WriteObjectRef(go, ctx, nullptr);
        // Returned before the component is added, so a reference that cannot be written stays
        // null.
        if (out.is_null()) return out;
    } else {
        return nullptr;
    }
    if (!v.component.empty()) out["component"] = v.component;
    return out;
}

}  // namespace gh
