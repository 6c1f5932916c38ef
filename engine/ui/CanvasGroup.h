#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace gh {

// Settings shared by everything under an object: alpha multiplies down the tree; a group that
// does not block raycasts lets presses pass through its graphics to what lies beneath; a group
// that is not interactable disables the controls under it. `ignoreParentGroups` starts afresh.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    CanvasGroup() { ++live_; }
    ~CanvasGroup() override { --live_; }
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;

    static void Fields(FieldSet<CanvasGroup>& f) {
        f("alpha", &CanvasGroup::alpha);
        f("interactable", &CanvasGroup::interactable);
        f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    // The combined state of the enabled groups on `go` and above it.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Effective(const GameObject* go);
    // The first group on or above `go` that makes it not interactable, or nullptr.
    static CanvasGroup* Disabling(const GameObject* go);

  private:
    // Groups that exist: with none, every control's walk up its parents (each frame) is skipped.
    static inline int live_ = 0;
};

}  // namespace gh
