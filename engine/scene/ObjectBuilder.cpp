/*
 * Builds game objects from object JSON in two passes. The first creates dormant objects with their
 * components and children, applies names, ids, places and rectangles, and queues each component's
 * fields. Finish then reads the queued fields, when the ids of the whole build are known, and may
 * wake the roots. Callers use Build or BuildScene and then Finish; a builder dropped before that
 * destroys the roots it recorded. With a failure list set, content errors are noted there and the
 * build goes on where it can; without one, the first error ends it.
 */
#include "engine/scene/ObjectBuilder.h"

#include <optional>

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Coverage.h"
#include "engine/scene/SceneText.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace gh {

namespace {
// A root is depth 0, so 64 still builds and 65 throws. A template instance takes one level for
// itself and one for the template's root.
constexpr int kMaxDepth = 64;  // guards against a template that contains itself

// Nesting past kMaxDepth ends the whole build, also when failures are noted and the build goes on:
// a template that holds itself twice would otherwise be built again at every level.
struct TooDeep : ContentError {
    using ContentError::ContentError;
};

using Key = SceneText::Key;

// The builder reads an OBJECT through one of two sources of the same questions: a tree (a
// template, a copy of live objects) or a place in a scene text.
class TreeObject {
  public:
    explicit TreeObject(const Json& j) : j_(j) {}
    bool IsObject() const { return j_.is_object(); }
    bool Has(Key key) const { return j_.contains(SceneText::KeyName(key)); }
    // Operator [] on a const Json needs the key to be there, so callers ask Has first; the same
    // goes for the list accessors below.
    const Json& Get(Key key) const { return j_[SceneText::KeyName(key)]; }
    // A key's value when it is a text.
    bool GetText(Key key, std::string& out) const {
        const Json& value = j_[SceneText::KeyName(key)];
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    }
    // The first key that an object (or a template instance) does not take.
    std::optional<std::string> Unknown(bool instance) const {
        static const char* const objectKeys[] = {"name",  "id",   "active",     "tag",     "position",
                                                 "scale", "rect", "components", "children"};
        // An instance takes no "rect", "components" or "children" of its own: those come from the
        // template, and component fields change through "overrides".
        static const char* const instanceKeys[] = {"template", "name",  "id",  "active",
                                                   "position", "scale", "tag", "overrides"};
        for (auto it = j_.begin(); it != j_.end(); ++it) {
            bool known = false;
            if (instance) {
                for (const char* k : instanceKeys) known |= it.key() == k;
            } else {
                for (const char* k : objectKeys) known |= it.key() == k;
            }
            if (!known) return it.key();
        }
        return std::nullopt;
    }
    bool HasComponents() const { return j_.contains("components"); }
    bool ComponentsIsList() const { return j_["components"].is_array(); }
    size_t ComponentCount() const { return j_["components"].size(); }
    // The type of the component at `index`; false when it names none.
    bool ComponentType(size_t index, std::string& type) const {
        const Json& cj = j_["components"][index];
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) return false;
        type = cj["type"].get<std::string>();
        return true;
    }
    ObjectBuilder::Fields ComponentFields(size_t index) const {
        ObjectBuilder::Fields fields;
        fields.tree = j_["components"][index];
        fields.tree.erase("type");
        return fields;
    }
    bool HasChildren() const { return j_.contains("children"); }
    bool ChildrenIsList() const { return j_["children"].is_array(); }
    template <class Each>
    void ForEachChild(Each&& each) const {
        const Json& kids = j_["children"];
        for (size_t index = 0; index < kids.size(); ++index) each(index, TreeObject(kids[index]));
    }

  private:
    const Json& j_;
};

// Reads from the flat tables of a SceneText, where an object's components lie at consecutive
// indices and its children are linked through nextSibling up to kNone. The SceneText must stay in
// place as long as this view is used.
class TextObject {
  public:
    TextObject(const SceneText& text, uint32_t index) : text_(text), o_(text.object(index)) {}
    bool IsObject() const { return o_.isObject; }
    bool Has(Key key) const { return o_.keys[key].present(); }
    // A fresh value on each call, where TreeObject gives a reference; a caller's const auto& suits
    // both, as it keeps the temporary alive.
    Json Get(Key key) const { return text_.Value(o_.keys[key]); }
    bool GetText(Key key, std::string& out) const { return text_.Text(o_.keys[key], out); }
    std::optional<std::string> Unknown(bool instance) const {
        const SceneText::Span key = instance ? o_.unknownForInstance : o_.unknownForObject;
        if (!key.present()) return std::nullopt;
        std::string name;
        text_.Text(key, name);
        return name;
    }
    bool HasComponents() const { return o_.hasComponents; }
    bool ComponentsIsList() const { return o_.componentsIsList; }
    size_t ComponentCount() const { return o_.componentCount; }
    bool ComponentType(size_t index, std::string& type) const {
        const auto& c = text_.component(o_.firstComponent + static_cast<uint32_t>(index));
        return c.isObject && c.typeIsText && text_.Text(c.type, type);
    }
    ObjectBuilder::Fields ComponentFields(size_t index) const {
        const auto& c = text_.component(o_.firstComponent + static_cast<uint32_t>(index));
        ObjectBuilder::Fields fields;
        fields.begin = c.value.begin;
        fields.end = c.value.end;
        fields.byMember = !c.readWhole;
        return fields;
    }
    bool HasChildren() const { return o_.hasChildren; }
    bool ChildrenIsList() const { return o_.childrenIsList; }
    template <class Each>
    void ForEachChild(Each&& each) const {
        size_t index = 0;
        for (uint32_t k = o_.firstChild; k != SceneText::kNone; k = text_.object(k).nextSibling)
            each(index++, TextObject(text_, k));
    }

  private:
    const SceneText& text_;
    const SceneText::Object& o_;
};
}  // namespace

Json ReadContentJson(const std::string& path) { return ParseContentJson(ContentPath::ReadText(path), path); }

ObjectBuilder::ObjectBuilder(std::string file) : file_(std::move(file)) { top_ = NewScope(file_, nullptr); }

ObjectBuilder::~ObjectBuilder() {
    if (!finished_) Cleanup();
}

// Each file gets its own set of ids, and each instance of a template its own scope, so two copies
// of one template can use the same ids. Scopes are held by pointer because pending fields keep
// their addresses while the list grows.
ObjectBuilder::Scope* ObjectBuilder::NewScope(const std::string& file, Scope* outer) {
    scopes_.push_back(std::make_unique<Scope>());
    scopes_.back()->file = file;
    scopes_.back()->outer = outer;
    return scopes_.back().get();
}

// Paths share one string and are kept as offset and length, which stay true when the string grows:
// after "Hud" and "Hud/Bar" the places are {0, 3} and {3, 7}.
ObjectBuilder::PathPlace ObjectBuilder::NotePath(const std::string& path) {
    PathPlace place{paths_.size(), path.size()};
    paths_ += path;
    return place;
}

void ObjectBuilder::AddExternal(const std::string& id, GameObject* go) { externals_[id] = go; }

// With a failure list this returns, so the caller has to step over the refused part itself.
void ObjectBuilder::Refuse(const ReadContext& ctx, const std::string& what) {
    if (!failures_) ctx.Fail(what);
    failures_->push_back(ctx.Where() + ": " + what);
}

// Runs one step that may fail on its own. With a failure list, a ContentError costs the rest of
// that step and the build goes on; without one it passes through. TooDeep and exceptions of other
// kinds pass in both cases.
template <class Step>
void ObjectBuilder::Guarded(Step&& step) {
    if (!failures_) return step();
    try {
        step();
    } catch (const TooDeep&) {
        throw;
    } catch (const ContentError& e) {
        failures_->push_back(e.what());
    }
}

void ObjectBuilder::Cleanup() {
    auto roots = std::move(roots_);
    for (GameObject* go : roots) World::Get().DestroyImmediate(go);
    finished_ = true;
}

// Starts at depth 0 in the top scope. The returned root is dormant, and its component fields stay
// unread until Finish. With a failure list set, a content error that reaches here gives null and
// leaves earlier roots standing; otherwise the roots recorded so far are destroyed and the error
// goes on.
GameObject* ObjectBuilder::Build(const Json& object, Transform* parent, Scene* scene,
                                 const std::string& pointer) {
    try {
        GameObject* go = BuildObject(TreeObject(object), parent, scene, top_, "", 0, pointer);
        roots_.push_back(go);
        return go;
    } catch (const ContentError& e) {
        if (failures_) {
            failures_->push_back(e.what());
            return nullptr;
        }
        Cleanup();
        throw;
    } catch (...) {
        Cleanup();
        throw;
    }
}

// Finish reads component fields from `text`, so it must stay alive until then. Each root is its
// own guarded step: with a failure list, one that cannot be built does not keep the next from
// being built, unless it nests too deeply.
void ObjectBuilder::BuildScene(const SceneText& text, Scene* scene) {
    text_ = &text;
    try {
        size_t index = 0;
        for (uint32_t o = text.firstRoot(); o != SceneText::kNone; o = text.object(o).nextSibling, ++index) {
            const std::string pointer = Coverage::Recording() ? "/objects/" + std::to_string(index) : "";
            Guarded([&] {
                roots_.push_back(BuildObject(TextObject(text, o), nullptr, scene, top_, "", 0, pointer));
            });
        }
    } catch (...) {
        Cleanup();
        throw;
    }
}

// Creates one object and, through itself, its children. Nothing wakes here and fields are queued
// instead of read, because a component may refer to an id further down the file.
template <class Source>
GameObject* ObjectBuilder::BuildObject(const Source& object, Transform* parent, Scene* scene, Scope* scope,
                                       const std::string& parentPath, int depth, const std::string& pointer) {
    ReadContext ctx;
    ctx.file = scope->file;
    ctx.objectPath = parentPath;
    if (!object.IsObject()) ctx.Fail("expected an object");
    if (depth > kMaxDepth)
        throw TooDeep(ctx.Where() + ": objects nest too deeply (a template that contains itself?)");
    if (object.Has(SceneText::kTemplate))
        return BuildTemplateInstance(object, parent, scene, scope, parentPath, depth);

    std::string name = "GameObject";
    if (object.Has(SceneText::kName)) {
        ctx.field = "name";
        if (!object.GetText(SceneText::kName, name))
            FieldTraits<std::string>::Read(object.Get(SceneText::kName), name, ctx);
        ctx.field.clear();
    }
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.objectPath = path;
    if (auto key = object.Unknown(false)) Refuse(ctx, "unknown key \"" + *key + "\"");

    bool rect = object.Has(SceneText::kRect);
    GameObject* go = World::Get().CreateObject(name, parent, scene, rect, /*dormant=*/true);
    Guarded([&] { ApplyCommon(go, object, scope, path); });
    if (rect) Guarded([&] { ApplyRect(go, object.Get(SceneText::kRect), ctx); });
    // ApplyRect leaves the field name set when it throws, and with a failure list the build still
    // comes here.
    ctx.field.clear();

    if (object.HasComponents() && !object.ComponentsIsList()) {
        Refuse(ctx, "\"components\" must be a list");
    } else if (object.HasComponents()) {
        const size_t count = object.ComponentCount();
        const PathPlace place = NotePath(path);
        std::string type;
        for (size_t index = 0; index < count; ++index) {
            ctx.field.clear();
            if (!object.ComponentType(index, type)) {
                Refuse(ctx, "a component needs a \"type\"");
                continue;
            }
            const ComponentType* ct = ComponentRegistry::Find(type);
            if (!ct) {
                ctx.field = type;
                Refuse(ctx, "unknown component type \"" + type + "\"");
                continue;
            }
            Component* c = go->AddComponent(ct->create());
            // With recording on, the pointer reads like /objects/0/children/2/components/1; inside
            // a template it starts again from that template's root.
            if (Coverage::Recording())
                Coverage::NoteOrigin(*c, scope->file, pointer + "/components/" + std::to_string(index));
            pending_.push_back({c, object.ComponentFields(index), scope, place});
        }
    }
    ctx.field.clear();
    if (object.HasChildren() && !object.ChildrenIsList()) {
        Refuse(ctx, "\"children\" must be a list");
    } else if (object.HasChildren()) {
        object.ForEachChild([&](size_t index, const Source& child) {
            Guarded([&] {
                BuildObject(
                    child, go->transform(), scene, scope, path, depth + 1,
                    Coverage::Recording() ? pointer + "/children/" + std::to_string(index) : std::string());
            });
        });
    }
    return go;
}

// Runs for plain objects, and for a template instance over what the template's root set, so a
// missing key leaves the present value alone. The keys are read in turn and the first failure ends
// the step: after a duplicate id, the tag and position are not applied.
template <class Source>
void ObjectBuilder::ApplyCommon(GameObject* go, const Source& object, Scope* scope, const std::string& path) {
    ReadContext ctx;
    ctx.file = scope->file;
    ctx.objectPath = path;
    if (object.Has(SceneText::kId)) {
        ctx.field = "id";
        std::string id;
        if (!object.GetText(SceneText::kId, id)) ctx.Fail("expected a text");
        // emplace keeps the first owner of the id, so references still find that one when failures
        // are noted.
        if (!scope->ids.emplace(id, go).second) ctx.Fail("the id \"" + id + "\" is used twice in this file");
    }
    if (object.Has(SceneText::kName)) {
        ctx.field = "name";
        if (!object.GetText(SceneText::kName, go->name))
            FieldTraits<std::string>::Read(object.Get(SceneText::kName), go->name, ctx);
    }
    if (object.Has(SceneText::kTag)) {
        ctx.field = "tag";
        if (!object.GetText(SceneText::kTag, go->tag))
            FieldTraits<std::string>::Read(object.Get(SceneText::kTag), go->tag, ctx);
    }
    if (object.Has(SceneText::kActive)) {
        ctx.field = "active";
        bool active = true;
        FieldTraits<bool>::Read(object.Get(SceneText::kActive), active, ctx);
        go->SetActive(active);
    }
    if (object.Has(SceneText::kPosition)) {
        ctx.field = "position";
        FieldTraits<Vec3>::Read(object.Get(SceneText::kPosition), go->transform()->localPosition, ctx);
    }
    if (object.Has(SceneText::kScale)) {
        ctx.field = "scale";
        FieldTraits<Vec3>::Read(object.Get(SceneText::kScale), go->transform()->localScale, ctx);
    }
}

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

template <class Source>
GameObject* ObjectBuilder::BuildTemplateInstance(const Source& object, Transform* parent, Scene* scene,
                                                 Scope* scope, const std::string& parentPath, int depth) {
    ReadContext ctx;
    ctx.file = scope->file;
    ctx.objectPath = parentPath.empty() ? "<template instance>" : parentPath + "/<template instance>";
    if (auto key = object.Unknown(true)) Refuse(ctx, "unknown key \"" + *key + "\"");
    ctx.field = "template";
    const auto& templatePath = object.Get(SceneText::kTemplate);
    if (!templatePath.is_string()) ctx.Fail("expected a template path");
    std::shared_ptr<Template> tmpl;
    // An error from loading the template is raised again here, so it also names the instance that
    // asked for it.
    try {
        tmpl = Template::Load(templatePath.template get<std::string>());
    } catch (const ContentError& e) {
        ctx.Fail(e.what());
    }
    // The template's own ids go to a new scope; the instance's id goes to the outer one through
    // ApplyCommon, where the rest of the file can refer to it.
    Scope* inner = NewScope(tmpl->path + ".json", scope);
    GameObject* go = BuildObject(TreeObject(tmpl->root), parent, scene, inner, "", depth + 1, "");
    std::string path = parentPath.empty() ? go->name : parentPath + "/" + go->name;
    // The instance's own keys (its name, id, place) over the template root's.
    Guarded([&] { ApplyCommon(go, object, scope, path); });
    // The instance may have renamed the root: under Room, a template root Enemy with the instance
    // name Boss turns Room/Enemy into Room/Boss.
    path = parentPath.empty() ? go->name : parentPath + "/" + go->name;

    if (object.Has(SceneText::kOverrides)) {
        ctx.objectPath = path;
        ctx.field = "overrides";
        const auto& overrides = object.Get(SceneText::kOverrides);
        if (!overrides.is_array()) ctx.Fail("expected a list");
        for (const Json& o : overrides)
            Guarded([&] {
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
                const PathPlace place = NotePath(sub.empty() ? path : path + "/" + sub);
                Fields fields;
                fields.tree = o["fields"];
                // Queued after the template's own fields and read later, so the override has the
                // last word: 10 from the template and then 25 from here leaves 25. With nested
                // templates the outer file's overrides come last. The outer scope makes ids in
                // these fields mean objects of the instance's file.
                pending_.push_back({c, std::move(fields), scope, place});
            });
    }
    return go;
}

// Reads the queued fields in the order they were queued and hands the objects over to the world:
// from then on the destructor leaves them alone. Waking comes last, so that Awake finds fields and
// references in place. An exception destroys the roots and goes on to the caller.
void ObjectBuilder::Finish(bool wake) {
    try {
        ReadContext ctx;
        ctx.failures = failures_;
        Scope* scope = nullptr;
        for (auto& p : pending_)
            Guarded([&] {
                // The file name and the resolver are renewed when the scope changes, not for each
                // component. The resolver captures the pointer by value, as `scope` itself moves
                // on.
                if (p.scope != scope) {
                    scope = p.scope;
                    ctx.file = scope->file;
                    ctx.resolveObject = [this, scope](const std::string& id) -> GameObject* {
                        if (auto it = scope->ids.find(id); it != scope->ids.end()) return it->second;
                        if (auto it = externals_.find(id); it != externals_.end()) return it->second;
                        return nullptr;
                    };
                }
                ctx.objectPath.assign(paths_, p.objectPath.begin, p.objectPath.size);
                ctx.field.clear();
                const ComponentType* ct = ComponentRegistry::Find(std::type_index(typeid(*p.component)));
                if (!ct) ctx.Fail("component type is not registered");
                // From the text, each value made here and dropped at once: the scene's tree is never whole.
                const SceneText::Span written{p.fields.begin, p.fields.end};
                // Three ways in: member by member from the text; the whole value from the text,
                // when the type has no readField or the component is marked to be read whole; or
                // the tree kept for templates, copies and overrides.
                if (p.fields.byMember && ct->readField) {
                    Component& c = *p.component;
                    text_->ForEachMember(written, "type", [&](const std::string& key, const Json& value) {
                        // Guarded per member, so with a failure list one bad field does not cost
                        // the rest of the component.
                        Guarded([&] { ct->readField(c, key, value, ctx); });
                    });
                    ctx.field.clear();
                } else if (written.present()) {
                    ct->read(*p.component, text_->Value(written, "type"), ctx);
                } else {
                    ct->read(*p.component, p.fields.tree, ctx);
                    // Frees the tree as soon as it is read, so the copies do not pile up until the
                    // end of the pass.
                    p.fields.tree = Json();
                }
            });
    } catch (...) {
        Cleanup();
        throw;
    }
    pending_.clear();
    paths_.clear();
    finished_ = true;
    if (!wake) return;
    World::Get().Wake(roots_);
}

}  // namespace gh
