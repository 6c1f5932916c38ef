/*
 * Keeps the table of methods that scene files may name, and converts an event's calls from JSON to
 * PersistentCall entries and back. GH_METHOD fills the table during static initialisation;
 * ReadPersistentCalls then resolves each target, finds its method and checks a given argument, so
 * that Invoke can use the stored entry without another lookup. Writing leaves the entry out, since
 * reading finds it again by type and name.
 */
#include "engine/ui/UiEvent.h"

#include <unordered_map>

#include "engine/core/Registrations.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"

namespace gh {

namespace {
struct MethodKey {
    std::type_index type;
    std::string name;
    bool operator==(const MethodKey&) const = default;
};
struct MethodKeyHash {
    size_t operator()(const MethodKey& k) const {
        return k.type.hash_code() ^ std::hash<std::string>()(k.name);
    }
};
std::unordered_map<MethodKey, MethodEntry, MethodKeyHash>& Table() {
    // Built on first use, because registrations in other files may run before this file's own
    // statics are initialised.
    static std::unordered_map<MethodKey, MethodEntry, MethodKeyHash> table;
    return table;
}

std::string TargetTypeName(const Object& target) {
    if (auto* c = dynamic_cast<const Component*>(&target)) return RegisteredTypeName(*c);
    return "GameObject";
}
}  // namespace

GH_METHOD(GameObject, "SetActive", &GameObject::SetActive);

void Methods::Register(std::type_index type, const std::string& name, MethodEntry entry) {
    // emplace keeps the first entry when a key repeats; the second is only reported.
    if (!Table().emplace(MethodKey{type, name}, std::move(entry)).second)
        Registrations::NoteDuplicate("method", name, type, type);
}

// Matches the exact type, so a method registered for a base class is not found for a derived one.
// The pointer stays valid as the table grows, because unordered_map does not move its elements and
// nothing erases them.
const MethodEntry* Methods::Find(std::type_index type, const std::string& name) {
    auto it = Table().find(MethodKey{type, name});
    return it == Table().end() ? nullptr : &it->second;
}

void ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, int eventArity,
                         ReadContext& ctx) {
    // A tolerated null leaves `calls` as it was, while an empty list clears it.
    if (j.is_null() && ctx.tolerant) return;
    if (!j.is_array()) ctx.Fail("expected a list of calls");
    calls.clear();
    // ctx.field is rebuilt from this for each call, giving paths such as "onClick[1].argument",
    // and is restored at the end for the caller.
    std::string outer = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
        ctx.field = outer + "[" + std::to_string(i) + "]";
        const Json& cj = j[i];
        if (!cj.is_object() || !cj.contains("target") || !cj.contains("method") || !cj["method"].is_string())
            ctx.Fail("a call needs a \"target\" and a \"method\"");
        for (auto it = cj.begin(); it != cj.end(); ++it)
            if (it.key() != "target" && it.key() != "method" && it.key() != "argument")
                ctx.Fail("unknown key \"" + it.key() + "\" in a call");
        PersistentCall call;
        call.method = cj["method"].get<std::string>();
        GameObject* go = ReadObjectRef(cj["target"], ctx);
        Object* target = go;
        if (cj["target"].contains("component")) {
            std::string type = cj["target"]["component"].get<std::string>();
            target = FindComponentByTypeName(go, type);
            if (!target) ctx.Fail("the object has no component " + type);
        }
        call.target = target;
        // typeid of the dereferenced pointer gives the object's runtime type, not Object.
        call.entry = Methods::Find(typeid(*target), call.method);
        if (!call.entry) ctx.Fail("no method \"" + call.method + "\" on " + TargetTypeName(*target));
        if (cj.contains("argument")) {
            if (call.entry->arity == 0) ctx.Fail("\"" + call.method + "\" takes no argument");
            call.argument = cj["argument"];
            ctx.field += ".argument";
            // Tries the conversion now, so a value of the wrong kind is reported with its place in
            // the file.
            call.entry->check(call.argument, ctx);
        } else if (call.entry->arity == 1 && eventArity == 0) {
            ctx.Fail("\"" + call.method + "\" needs an \"argument\"");
        }
        calls.push_back(std::move(call));
    }
    ctx.field = outer;
}

Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
    Json out = Json::array();
    for (auto& call : calls) {
        Object* target = call.target.get();
        // A call whose target is gone is left out, as is one whose object yields no reference
        // below.
        if (!target) continue;
        auto* component = dynamic_cast<Component*>(target);
        // The cast relies on a target being either a Component or a GameObject, the two kinds
        // ReadPersistentCalls stores.
        GameObject* go = component ? component->gameObject() : static_cast<GameObject*>(target);
        Json ref = WriteObjectRef(go, ctx, component ? RegisteredTypeName(*component) : nullptr);
        if (ref.is_null()) continue;
        Json cj = {{"target", ref}, {"method", call.method}};
        if (!call.argument.is_null()) cj["argument"] = call.argument;
        out.push_back(std::move(cj));
    }
    return out;
}

}  // namespace gh
