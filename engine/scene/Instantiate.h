#pragma once
#include "engine/object/GameObject.h"
#include "engine/scene/Template.h"

namespace gh {

// Copies a template into the live hierarchy: as the last child of `parent`, or as a root of the
// active scene. The copy wakes (Awake, OnEnable) before this returns.
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
// Copies a live object with its children and the declared fields of their components.
// References inside the copied tree point to the copies; references outside stay as they were.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

template <class T>
T* Instantiate(const TemplateRef<T>& prefab, Transform* parent = nullptr) {
    return prefab.Instantiate(parent);
}

// The OBJECT JSON of a live tree (declared fields only), with ids for every object in it.
// `externalId` names objects outside the tree that its components reference.
Json SerializeTree(GameObject* root, const std::function<std::string(const GameObject*)>& externalId);

}  // namespace gh
