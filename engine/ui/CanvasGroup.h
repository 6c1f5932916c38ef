#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace gh {

// Settings shared by everything under an object: alpha multiplies down the tree; a group that
// does not block raycasts lets presses pass through its graphics to what lies beneath; a group
// that is not interactable disables the controls under it. `ignoreParentGroups` starts afresh.
class CanvasGroup : public Component {
  public:
    // A setting the controls under the group show: they look again at their state when it takes
    // a new value, instead of walking up to every group each frame.
    class ControlSetting {
      public:
        ControlSetting(CanvasGroup* owner, bool value) : owner_(owner), value_(value) {}
        ControlSetting(const ControlSetting&) = delete;
        ControlSetting& operator=(const ControlSetting& other) { return *this = static_cast<bool>(other); }
        ControlSetting& operator=(bool value) {
            if (value == value_) return *this;
            value_ = value;
            owner_->ControlsChanged();
            return *this;
        }
        operator bool() const { return value_; }

      private:
        CanvasGroup* owner_;
        bool value_;
    };

    float alpha = 1;
    ControlSetting interactable{this, true};
    bool blocksRaycasts = true;
    ControlSetting ignoreParentGroups{this, false};

    CanvasGroup() { ++live_; }
    ~CanvasGroup() override { --live_; }
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;

    static void Fields(FieldSet<CanvasGroup>& f);

    void OnEnable() override;
    void OnDisable() override;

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
    // Has the controls under the group look again at their state.
    void ControlsChanged();

    // Groups that exist: with none, a control's walk up its parents is skipped.
    static inline int live_ = 0;
};

template <>
struct FieldTraits<CanvasGroup::ControlSetting> {
    static void Read(const Json& j, CanvasGroup::ControlSetting& v, ReadContext& ctx) {
        bool value = v;
        FieldTraits<bool>::Read(j, value, ctx);
        v = value;
    }
    static Json Write(const CanvasGroup::ControlSetting& v, WriteContext&) { return static_cast<bool>(v); }
    static FieldInfo Describe() { return DescribeField<bool>(); }
};

inline void CanvasGroup::Fields(FieldSet<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha);
    f("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace gh
