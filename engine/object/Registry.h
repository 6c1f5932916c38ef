#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/object/Fields.h"

namespace gh {

// A component type known to scene files by its registered name.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component&, const Json&, ReadContext&)> read;
    // One member of the fields, as `read` reads each in turn (a scene is read so, member by member).
    std::function<void(Component&, const std::string& key, const Json& value, ReadContext&)> readField;
    std::function<Json(const Component&, WriteContext&)> write;
    // True for a component of this type or of a type derived from it.
    std::function<bool(const Component&)> isInstance;
    // Its fields as the reference shows them (none for a type that declares none).
    std::function<std::vector<FieldDoc>()> describe;
};

class ComponentRegistry {
  public:
    static void Register(ComponentType type);
    static const ComponentType* Find(const std::string& name);
    static const ComponentType* Find(std::type_index type);
    // Every registered name, in name order.
    static std::vector<std::string> Names();
};

template <class T>
bool RegisterComponent(const char* name) {
    ComponentType t;
    t.name = name;
    t.type = typeid(T);
    t.create = [] { return std::make_unique<T>(); };
    t.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    t.describe = [] {
        if constexpr (HasFields<T>)
            return DescribeFields<T>([] { return std::make_unique<T>(); });
        else
            return std::vector<FieldDoc>{};
    };
    if constexpr (HasFields<T>) {
        t.read = [](Component& c, const Json& j, ReadContext& ctx) {
            ReadFields(j, static_cast<T&>(c), ctx);
        };
        t.readField = [](Component& c, const std::string& key, const Json& value, ReadContext& ctx) {
            ReadField(key, value, static_cast<T&>(c), ctx);
        };
        t.write = [](const Component& c, WriteContext& ctx) {
            return WriteFields(static_cast<const T&>(c), ctx);
        };
    } else {
        t.read = [](Component&, const Json& j, ReadContext& ctx) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                ctx.field = it.key();
                ctx.Fail("unknown field");
            }
        };
        t.readField = [](Component&, const std::string& key, const Json&, ReadContext& ctx) {
            ctx.field = key;
            ctx.Fail("unknown field");
        };
        t.write = [](const Component&, WriteContext&) { return Json::object(); };
    }
    ComponentRegistry::Register(std::move(t));
    return true;
}

}  // namespace gh

// Makes a component type available to scene files under `name`:
//   GH_COMPONENT(Orvo::EscapeFramework::GameEvent, "GameEvent")
#define GH_COMPONENT(Type, name) \
    static const bool GH_CONCAT(gh_component_registered_, __LINE__) = ::gh::RegisterComponent<Type>(name)
#include "engine/core/StaticResets.h"
