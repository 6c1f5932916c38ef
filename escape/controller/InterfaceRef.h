#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Orvo::EscapeFramework {

// A scene reference to whichever component implements an interface. The escape logic drives its
// views through their interfaces, so the scene decides which component plays each part.
template <class I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // `component` must implement I, or the reference stays empty.
    InterfaceRef(gh::Component* component) : target(dynamic_cast<I*>(component)) {
        if (target) holder = component;
    }

    I* get() const { return holder ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    I* operator->() const { return get(); }
    gh::Component* component() const { return holder.get(); }

  private:
    gh::Ref<gh::Component> holder;
    I* target = nullptr;
};

}  // namespace Orvo::EscapeFramework

template <class I>
struct gh::FieldTraits<Orvo::EscapeFramework::InterfaceRef<I>> {
    // {"ref": "id"} takes the object's first component implementing I; {"ref": "id", "component":
    // "Type"} names it.
    static void Read(const Json& j, Orvo::EscapeFramework::InterfaceRef<I>& v, ReadContext& ctx) {
        GameObject* go = ReadObjectRef(j, ctx);
        v = nullptr;
        if (!go) return;
        Component* found = nullptr;
        if (j.contains("component")) {
            found = FindComponentByTypeName(go, j["component"].get<std::string>());
            if (!found) ctx.Fail("the object has no component " + j["component"].get<std::string>());
        } else {
            for (auto& c : go->components())
                if (dynamic_cast<I*>(c.get())) {
                    found = c.get();
                    break;
                }
        }
        if (!dynamic_cast<I*>(found)) ctx.Fail("the referenced component does not play the field's part");
        v = found;
    }
    static Json Write(const Orvo::EscapeFramework::InterfaceRef<I>& v, WriteContext& ctx) {
        Component* c = v.component();
        if (!c) return nullptr;
        return WriteObjectRef(c->gameObject(), ctx, RegisteredTypeName(*c));
    }
};
