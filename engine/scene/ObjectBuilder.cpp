/*
 * Turns JSON object descriptions into live object trees, following nested children and template
 * files through the same recursion. Building sets names, tags, transforms and active states at
 * once but queues the component fields; Finish then reads the queue in order, so a component can
 * name an object that is built later. Each file or template instance has a scope with its own ids,
 * and queue entries point to it. Callers build one or more roots and then call Finish once. Until
 * that succeeds, the destructor destroys the roots.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Coverage.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace gh {

namespace {
// The object passed to Build is depth 0, and both a child and a template's root add one, so depth
// 64 is still built and 65 fails.
constexpr int kMaxDepth = 64;  // guards against a template that contains itself

// A key outside this list fails the build, so a misspelt "childern" is reported instead of
// dropped. A new object key must be added here as well as where it is read.
bool IsKnownObjectKey(const std::string& k) {
    static const char* keys[] = {"name",  "id",   "active",     "tag",     "position",
                                 "scale", "rect", "components", "children"};
    for (const char* key : keys)
        if (k == key) return true;
    return false;
}
// There is no "rect", "components" or "children" here: an instance takes those from its template
// and can only change component fields, through "overrides".
bool IsKnownInstanceKey(const std::string& k) {
    static const char* keys[] = {"template", "name", "id", "active", "position", "scale", "tag", "overrides"};
    for (const char* key : keys)
        if (k == key) return true;
    return false;
}
}  // namespace

Json ReadContentJson(const std::string& path) { return ParseContentJson(ContentPath::ReadText(path), path); }

ObjectBuilder::ObjectBuilder(std::string file) : file_(std::move(file)) { top_ = NewScope(file_, nullptr); }

ObjectBuilder::~ObjectBuilder() {
    if (!finished_) Cleanup();
}

// Scopes sit behind unique_ptr so their addresses stay valid while scopes_ grows; pending_ keeps
// raw Scope pointers until Finish.
ObjectBuilder::Scope* ObjectBuilder::NewScope(const std::string& file, Scope* outer) {
    scopes_.push_back(std::make_unique<Scope>());
    scopes_.back()->file = file;
    scopes_.back()->outer = outer;
    return scopes_.back().get();
}

void ObjectBuilder::AddExternal(const std::string& id, GameObject* go) { externals_[id] = go; }

// Moves roots_ out and sets finished_, so the destructor, running after a failed Build or Finish,
// has nothing left to destroy.
void ObjectBuilder::Cleanup() {
    auto roots = std::move(roots_);
    for (GameObject* go : roots) World::Get().DestroyImmediate(go);
    finished_ = true;
}

GameObject* ObjectBuilder::Build(const Json& object, Transform* parent, Scene* scene,
                                 const std::string& pointer) {
    try {
        // Every root built by this builder shares top_, so ids must be unique across all Build
        // calls, and a reference in one root can name an object in another.
        GameObject* go = BuildObject(object, parent, scene, top_, "", 0, pointer);
        roots_.push_back(go);
        return go;
    } catch (...) {
        Cleanup();
        throw;
    }
}

GameObject* ObjectBuilder::BuildObject(const Json& object, Transform* parent, Scene* scene, Scope* scope,
                                       const std::string& parentPath, int depth, const std::string& pointer) {
    ReadContext ctx;
    ctx.file = scope->file;
    ctx.objectPath = parentPath;
    if (!object.is_object()) ctx.Fail("expected an object");
    if (depth > kMaxDepth) ctx.Fail("objects nest too deeply (a template that contains itself?)");
    if (object.contains("template"))
        return BuildTemplateInstance(object, parent, scene, scope, parentPath, depth);

    std::string name = "GameObject";
    if (object.contains("name")) {
        ctx.field = "name";
        FieldTraits<std::string>::Read(object["name"], name, ctx);
        ctx.field.clear();
    }
    // A "Label" under "Canvas/Panel" gets the path "Canvas/Panel/Label"; a root's path is just its
    // name.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.objectPath = path;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!IsKnownObjectKey(it.key())) ctx.Fail("unknown key \"" + it.key() + "\"");

    bool rect = object.contains("rect");
    GameObject* go = World::Get().CreateObject(name, parent, scene, rect, /*dormant=*/true);
    ApplyCommon(go, object, scope, path);
    if (rect) ApplyRect(go, object["rect"], ctx);

    if (object.contains("components")) {
        const Json& comps = object["components"];
        if (!comps.is_array()) ctx.Fail("\"components\" must be a list");
        for (size_t index = 0; index < comps.size(); ++index) {
            const Json& cj = comps[index];
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                ctx.Fail("a component needs a \"type\"");
            std::string type = cj["type"].get<std::string>();
            const ComponentType* ct = ComponentRegistry::Find(type);
            if (!ct) {
                ctx.field = type;
                ctx.Fail("unknown component type \"" + type + "\"");
            }
            Component* c = go->AddComponent(ct->create());
            if (Coverage::Recording())
                Coverage::NoteOrigin(*c, scope->file, pointer + "/components/" + std::to_string(index));
            // The fields are copied without "type", which only picked the component, and wait in
            // pending_ because ids further down the file are not known yet.
            Json fields = cj;
            fields.erase("type");
            pending_.push_back({c, std::move(fields), scope, path});
        }
    }
    if (object.contains("children")) {
        const Json& kids = object["children"];
        if (!kids.is_array()) ctx.Fail("\"children\" must be a list");
        // The children share the scope, so their ids join the same table. The pointer string is
        // built only while coverage is recorded; the second child of the first object in a scene
        // file gets "/objects/0/children/1".
        for (size_t index = 0; index < kids.size(); ++index)
            BuildObject(
                kids[index], go->transform(), scene, scope, path, depth + 1,
                Coverage::Recording() ? pointer + "/children/" + std::to_string(index) : std::string());
    }
    return go;
}

// Shared by plain objects and template instances. For an instance it runs after the template's
// root was built, so a key given there replaces the template's value and an absent key leaves it.
void ObjectBuilder::ApplyCommon(GameObject* go, const Json& object, Scope* scope, const std::string& path) {
    ReadContext ctx;
    ctx.file = scope->file;
    ctx.objectPath = path;
    if (object.contains("id")) {
        ctx.field = "id";
        if (!object["id"].is_string()) ctx.Fail("expected a text");
        std::string id = object["id"].get<std::string>();
        if (!scope->ids.emplace(id, go).second) ctx.Fail("the id \"" + id + "\" is used twice in this file");
    }
    if (object.contains("name")) {
        ctx.field = "name";
        FieldTraits<std::string>::Read(object["name"], go->name, ctx);
    }
    if (object.contains("tag")) {
        ctx.field = "tag";
        FieldTraits<std::string>::Read(object["tag"], go->tag, ctx);
    }
    if (object.contains("active")) {
        ctx.field = "active";
        bool active = true;
        FieldTraits<bool>::Read(object["active"], active, ctx);
        go->SetActive(active);
    }
    if (object.contains("position")) {
        ctx.field = "position";
        FieldTraits<Vec3>::Read(object["position"], go->transform()->localPosition, ctx);
    }
    if (object.contains("scale")) {
        ctx.field = "scale";
        FieldTraits<Vec3>::Read(object["scale"], go->transform()->localScale, ctx);
    }
}

// Fields that are not named keep the values the RectTransform already has. ctx belongs to the
// caller, so its field is cleared at the end, or later errors would name the last rect field.
void ObjectBuilder::ApplyRect(GameObject* go, const Json& rect, ReadContext& ctx) {
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt) ctx.Fail("\"rect\" given for an object without a rectangle");
    if (!rect.is_object()) {
        ctx.field = "rect";
        ctx.Fail("expected an object");
    }
    for (auto it = rect.begin(); it != rect.end(); ++it) {
        ctx.field = "rect." + it.key();
        if (it.key() == "size")
            FieldTraits<Vec2>::Read(it.value(), rt->sizeDelta, ctx);
        else if (it.key() == "anchorMin")
            FieldTraits<Vec2>::Read(it.value(), rt->anchorMin, ctx);
        else if (it.key() == "anchorMax")
            FieldTraits<Vec2>::Read(it.value(), rt->anchorMax, ctx);
        else if (it.key() == "pivot")
            FieldTraits<Vec2>::Read(it.value(), rt->pivot, ctx);
        else
            ctx.Fail("unknown field");
    }
    ctx.field.clear();
}

GameObject* ObjectBuilder::BuildTemplateInstance(const Json& object, Transform* parent, Scene* scene,
                                                 Scope* scope, const std::string& parentPath, int depth) {
    ReadContext ctx;
    ctx.file = scope->file;
    ctx.objectPath = parentPath.empty() ? "<template instance>" : parentPath + "/<template instance>";
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!IsKnownInstanceKey(it.key())) ctx.Fail("unknown key \"" + it.key() + "\"");
    ctx.field = "template";
    if (!object["template"].is_string()) ctx.Fail("expected a template path");
    std::shared_ptr<Template> tmpl;
    try {
        tmpl = Template::Load(object["template"].get<std::string>());
    } catch (const ContentError& e) {
        ctx.Fail(e.what());
    }
    // The template gets its own scope, so two instances of one template can use the same ids
    // without clashing. Its object paths start afresh, since errors inside it name the template's
    // file.
    Scope* inner = NewScope(tmpl->path + ".json", scope);
    GameObject* go = BuildObject(tmpl->root, parent, scene, inner, "", depth + 1, "");
    std::string path = parentPath.empty() ? go->name : parentPath + "/" + go->name;
    Json common = object;
    common.erase("template");
    common.erase("overrides");
    ApplyCommon(go, common, scope, path);
    // The name may have just changed: a template root "Cell" given the name "Cell3" under "Board"
    // goes from "Board/Cell" to "Board/Cell3".
    path = parentPath.empty() ? go->name : parentPath + "/" + go->name;

    if (object.contains("overrides")) {
        ctx.objectPath = path;
        ctx.field = "overrides";
        const Json& overrides = object["overrides"];
        if (!overrides.is_array()) ctx.Fail("expected a list");
        for (const Json& o : overrides) {
            if (!o.is_object() || !o.contains("component") || !o.contains("fields"))
                ctx.Fail("an override needs \"component\" and \"fields\"");
            std::string sub;
            if (o.contains("path")) {
                if (!o["path"].is_string()) ctx.Fail("an override's \"path\" must be a text");
                sub = o["path"].get<std::string>();
            }
            Transform* target = sub.empty() ? go->transform() : go->transform()->Find(sub);
            if (!target) ctx.Fail("no object at \"" + sub + "\" in the template");
            if (!o["component"].is_string()) ctx.Fail("an override's \"component\" must be a type name");
            std::string type = o["component"].get<std::string>();
            Component* c = FindComponentByTypeName(target->gameObject(), type);
            if (!c) ctx.Fail("the object at \"" + sub + "\" has no component " + type);
            // Queued after the template's own entry for this component, so the override is read
            // later and wins. It uses the outer scope, so its references name ids of the file that
            // holds the instance.
            pending_.push_back({c, o["fields"], scope, sub.empty() ? path : path + "/" + sub});
        }
    }
    return go;
}

void ObjectBuilder::Finish(bool wake) {
    try {
        for (auto& p : pending_) {
            ReadContext ctx;
            ctx.file = p.scope->file;
            ctx.objectPath = p.objectPath;
            Scope* scope = p.scope;
            // Ids are looked up in the entry's own scope first, then among the externals; null
            // means that neither has the id.
            ctx.resolveObject = [this, scope](const std::string& id) -> GameObject* {
                if (auto it = scope->ids.find(id); it != scope->ids.end()) return it->second;
                if (auto it = externals_.find(id); it != externals_.end()) return it->second;
                return nullptr;
            };
            const ComponentType* ct = ComponentRegistry::Find(std::type_index(typeid(*p.component)));
            if (!ct) ctx.Fail("component type is not registered");
            ct->read(*p.component, p.fields, ctx);
        }
    } catch (...) {
        Cleanup();
        throw;
    }
    pending_.clear();
    // From here the destructor leaves the trees alone, even if waking them throws.
    finished_ = true;
    if (!wake) return;
    World::Get().Wake(roots_);
}

}  // namespace gh
