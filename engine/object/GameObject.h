#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace gh {

class Scene;
class Transform;

class GameObject : public Object {
  public:
    ~GameObject() override;

    // Creates an object as the last child of `parent`, or as a root of the active scene.
    // `rect` gives it a RectTransform instead of a plain Transform.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr, bool rect = false);

    std::string tag;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Called once when this object is destroyed (after OnDestroy of its components).
    void OnDestroyed(std::function<void()> callback) { destroyCallbacks_.push_back(std::move(callback)); }

    // Counts how often the object left the active hierarchy; tasks bound to it compare it.
    uint64_t deactivations() const { return deactivations_; }
    bool isDestroying() const { return destroying_; }

    // Walks this object and its descendants depth-first in sibling order.
    void ForEachInTree(const std::function<void(GameObject*)>& fn, bool includeInactive = true);

  private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    Component* Attach(std::unique_ptr<Component> component);

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::function<void()>> destroyCallbacks_;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool dormant_ = false;  // being built by a loader: not yet part of the live hierarchy
    bool destroying_ = false;
    bool hierarchyActive_ = false;  // last applied active-in-hierarchy state
    uint64_t deactivations_ = 0;
};

// "Canvas/Room/Door": the object's names from its scene root down.
std::string HierarchyPath(const GameObject* go);

}  // namespace gh

#include "engine/object/Transform.h"

template <class T>
T* gh::Component::GetComponent() const {
    return gameObject_->template GetComponent<T>();
}

template <class T>
T* gh::GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<GameObject*>(this)->ForEachInTree(
        [&](GameObject* go) {
            if (found || (!includeInactive && !go->activeInHierarchy())) return;
            found = go->GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> gh::GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->ForEachInTree(
        [&](GameObject* go) {
            if (!includeInactive && !go->activeInHierarchy()) return;
            for (T* t : go->GetComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}
