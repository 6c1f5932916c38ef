#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace gh {

// Position and scale relative to the parent, and the place among the parent's children.
// There is no rotation: world position is parent position plus parent scale times local position.
class Transform : public Component {
  public:
    Vec3 localPosition;
    Vec3 localScale = Vec3::one();

    const char* TypeName() const override { return "Transform"; }

    Transform* parent() const { return parent_; }
    // Moves under `parent` (nullptr: a root of this object's scene) as its last child. With
    // keepWorld the world position and scale stay as they were.
    void SetParent(Transform* parent, bool keepWorld = true);

    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    // Finds a descendant by a path of names ("Panel/Button"); objects being destroyed are skipped.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

  private:
    friend class GameObject;
    friend class World;
    std::vector<Transform*>& SiblingList() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace gh
