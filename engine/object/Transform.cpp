/*
 * Keeps the tree of transforms consistent and converts between local and world position and scale.
 * World values are computed by walking up the parents on each call, so nothing cached has to be
 * refreshed after a move. A transform sits in one ordered list, its parent's children or its
 * scene's roots, and the methods that move or reorder it edit that list. Reparenting also carries
 * the scene over to the subtree and lets World bring lifecycle state into step.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace gh {

std::vector<Transform*>& Transform::SiblingList() const {
    if (parent_) return parent_->children_;
    return gameObject()->scene()->roots;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition;
    return parent_->position() + localPosition.Scaled(parent_->lossyScale());
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale;
    return localScale.Scaled(parent_->lossyScale());
}

// A zero parent scale has no inverse, so the value passes through undivided and the result stays
// finite.
static float SafeDiv(float a, float b) { return b == 0 ? a : a / b; }

// Inverts position(): with the parent at x 10 and scale 2, world x 16 gives a local x of (16 - 10)
// / 2 = 3.
void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec3 d = world - parent_->position();
    Vec3 s = parent_->lossyScale();
    localPosition = {SafeDiv(d.x, s.x), SafeDiv(d.y, s.y), SafeDiv(d.z, s.z)};
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("SetParent: a transform cannot become its own descendant");
    // World values must be read while the old parent is still linked.
    Vec3 worldPos = position();
    Vec3 worldScale = lossyScale();

    // SiblingList() depends on parent_, so the old list has to be fetched before parent_ changes.
    auto& old = SiblingList();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = parent;
    if (parent) {
        Scene* target = parent->gameObject()->scene();
        if (target != gameObject()->scene()) {
            gameObject()->ForEachInTree([target](GameObject* go) { go->scene_ = target; });
        }
        parent->children_.push_back(this);
    } else {
        gameObject()->scene()->roots.push_back(this);
    }

    if (keepWorld) {
        SetPosition(worldPos);
        Vec3 ps = parent ? parent->lossyScale() : Vec3::one();
        localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    // The new ancestors may differ in active state from the old ones.
    World::Get().ApplyActivation(gameObject());
}

// Takes the first matching child at each level and does not go back to try a later one of the same
// name. An empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part && !c->gameObject()->isDestroying()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    auto& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

// The index counts positions after removal: moving A in [A, B, C] to 3 leaves [B, C], clamps to 2
// and gives [B, C, A].
void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

}  // namespace gh
