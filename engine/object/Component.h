#pragma once
#include <string>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace gh {

class GameObject;
class Transform;
template <class T>
class Task;

// A behaviour attached to a GameObject. Lifecycle, as in the usual component engines:
// Awake once when the object first becomes active in the hierarchy; OnEnable/OnDisable on each
// change of active-and-enabled; Start once before the first Update; OnDestroy when destroyed.
class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;
    // Being destroyed (lookups no longer find it).
    bool isDestroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // Runs a task bound to this component's object: it ends, never resumed again, when the
    // object is deactivated or destroyed.
    void StartCoroutine(Task<void> task);

    // Registry name of the concrete type ("Image", "GameEvent").
    virtual const char* TypeName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { skipUpdate_ = true; }
    virtual void LateUpdate() { skipLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    // Awake threw: the component is half-built, so it gets no further lifecycle calls.
    bool failed_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    // A component that does not override Update/LateUpdate is dropped from those passes after
    // its first call, so idle components cost nothing per frame.
    bool skipUpdate_ = false;
    bool skipLateUpdate_ = false;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
    int startSlot_ = -1;  // place in the waiting-for-Start list, so leaving it costs no search
};

}  // namespace gh

// Components always come with their object's interface (GetComponent is defined there).
#include "engine/object/GameObject.h"
