/*
 * Gives components their enabled state, type name and access to the owner's transform, and tells
 * the World when an owned component is switched.
 */
#include "engine/object/Component.h"

#include <typeinfo>

#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"

namespace gh {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already changed when the World is told. Without an owner just the flag is kept.
    if (gameObject_) World::Get().ApplyComponentState(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

const char* Component::TypeName() const {
    // Unregistered types fall back to the typeid name, whose text depends on the compiler.
    if (auto* t = ComponentRegistry::Find(std::type_index(typeid(*this)))) return t->name.c_str();
    return typeid(*this).name();
}

}  // namespace gh
