/*
 * Holds the object's side of activation and tree walking, while World creates objects and runs the
 * lifecycle calls. SetActive and Attach change the object's own state first and then hand over to
 * World, which works from that state.
 */
#include "engine/object/GameObject.h"

#include "engine/object/World.h"
#include "engine/time/FrameLoop.h"

namespace gh {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rect) {
    return World::Get().CreateObject(name, parent, nullptr, rect, false);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().ApplyActivation(this);
}

// Computed afresh by walking up the parents, so one inactive, dormant or dying ancestor makes the
// whole branch inactive. hierarchyActive_ holds the last applied result instead.
bool GameObject::activeInHierarchy() const {
    if (!activeSelf_ || dormant_ || destroying_) return false;
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p ? p->gameObject()->activeInHierarchy() : true;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before Awaken, so the component can already reach its object there.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // On an object that is not active yet, the component is only stored; no lifecycle call is made
    // here.
    if (hierarchyActive_) {
        World::Get().Awaken(raw);
        World::Get().ApplyComponentState(raw);
    }
    return raw;
}

std::string HierarchyPath(const GameObject* go) {
    if (!go) return "<none>";
    std::string path = go->name;
    for (Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

void GameObject::ForEachInTree(const std::function<void(GameObject*)>& fn, bool includeInactive) {
    // With includeInactive false, an inactive object ends the walk for its whole subtree. Only its
    // own flag is tested, not its ancestors'.
    if (!includeInactive && !activeSelf_) return;
    fn(this);
    if (!transform_) return;
    // Children may change while we walk (a callback destroys or adds); walk a snapshot.
    std::vector<Transform*> kids = transform_->children();
    for (Transform* t : kids) t->gameObject()->ForEachInTree(fn, includeInactive);
}

}  // namespace gh
