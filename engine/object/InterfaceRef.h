#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace gh {

// A scene reference to whichever component implements an interface, so that a scene decides which
// component plays each part that game logic drives through an interface.
template <class I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // `component` must implement I, or the reference stays empty.
    InterfaceRef(Component* component) : target(dynamic_cast<I*>(component)) {
        if (target) holder = component;
    }

    I* get() const { return holder ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    I* operator->() const { return get(); }
    Component* component() const { return holder.get(); }

  private:
    Ref<Component> holder;
    I* target = nullptr;
};

// {"ref": "id"} takes the object's first component implementing I; {"ref": "id", "component":
// "Type"} names it.
template <class I>
struct FieldTraits<InterfaceRef<I>> {
    static void Read(const Json& j, InterfaceRef<I>& v, ReadContext& ctx) {
        v = ReadComponentRef(
            j, ctx,
            [](GameObject* go) -> Component* {
                for (auto& c : go->components())
                    if (dynamic_cast<I*>(c.get())) return c.get();
                return nullptr;
            },
            [](Component* c) { return dynamic_cast<I*>(c) != nullptr; },
            "the referenced component does not play the field's part");
    }
    static Json Write(const InterfaceRef<I>& v, WriteContext& ctx) {
        Component* c = v.component();
        if (!c) return nullptr;
        return WriteObjectRef(c->gameObject(), ctx, RegisteredTypeName(*c));
    }
    static FieldInfo Describe() {
        FieldInfo info;
        info.type = "reference to a component that is " + ShortTypeName(typeid(I));
        info.schema = ReferenceSchema();
        return info;
    }
};

}  // namespace gh
