#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace gh {

// Owns every live object and scene; runs the component passes of the frame loop.
class World {
  public:
    static World& Get();
    // Destroys everything at once (no callbacks beyond OnDisable/OnDestroy) and starts empty.
    static void Reset();

    Scene* persistentScene() { return persistent_.get(); }
    // Loaded scenes in load order, persistent scene excluded.
    const std::vector<Scene*>& loadedScenes() const { return loadOrder_; }
    // Persistent scene first, then loaded scenes in load order.
    std::vector<Scene*> AllScenes() const;
    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* scene) { active_ = scene; }

    Scene* CreateScene(const std::string& name);
    // Destroys the scene's objects now (OnDisable, OnDestroy) and forgets the scene.
    void UnloadScene(Scene* scene);

    GameObject* CreateObject(const std::string& name, Transform* parent, Scene* scene, bool rect,
                             bool dormant);
    // Brings a dormant tree (built by a loader) into the live hierarchy, running Awake/OnEnable.
    // All trees become findable before the first Awake runs, as a scene is whole when it wakes.
    void Wake(const std::vector<GameObject*>& roots);
    void MoveToScene(GameObject* root, Scene* scene);

    void Destroy(Object* target, double delaySeconds);
    void DestroyImmediate(GameObject* go);
    void DestroyImmediate(Component* c);

    // Frame passes.
    void UpdatePass();
    void LateUpdatePass();
    void ProcessDestroys();

    // Keeps components' lifecycle in step with their object's state.
    void ApplyActivation(GameObject* go);
    void ApplyComponentState(Component* c);

    // Calls `fn` with each component of the objects in `root`'s tree whose activation has been
    // applied, leaving out inactive parts and parts not yet reached by an activation under way
    // (their components get OnEnable when they are). `fn` must not change the tree.
    template <class F>
    static void ForEachActiveComponent(GameObject* root, F&& fn);

    // Runs Awake once; a component whose Awake throws is logged and left out from then on.
    void Awaken(Component* c);
    // Runs one lifecycle call of a component; an exception is logged naming the call, the object
    // and the component, and reported by returning false.
    template <class F>
    bool Call(const char* phase, Component* c, F&& body) {
        GameObject* go = c->gameObject_;
        try {
            body();
            return true;
        } catch (const std::exception& e) {
            LogEscaped(phase, c, go, e.what());
        } catch (...) {
            LogEscaped(phase, c, go, nullptr);
        }
        return false;
    }

  private:
    World();
    void LogEscaped(const char* phase, Component* c, GameObject* go, const char* what,
                    const char* consequence = nullptr);
    void ApplyActivationTree(GameObject* go);
    void Register(Component* c);
    void Unregister(Component* c);
    void DestroyTree(GameObject* go);

    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> loadOrder_;
    Scene* active_ = nullptr;
    int nextHandle_ = 1;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    // Components in the Update and the LateUpdate pass; nullptr marks a removed slot. A component
    // found not to override the pass's function leaves that list for good.
    std::vector<Component*> updatables_;
    std::vector<Component*> lateUpdatables_;
    std::vector<Component*> pendingStart_;
    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroys_;
};

template <class F>
void World::ForEachActiveComponent(GameObject* root, F&& fn) {
    if (!root->hierarchyActive_) return;
    for (auto& c : root->components_) fn(c.get());
    for (Transform* t : root->transform_->children()) ForEachActiveComponent(t->gameObject(), fn);
}

// Marks a root object (with its tree) to survive scene loads.
void DontDestroyOnLoad(GameObject* go);
// Destroys an object (with its children) or a component at the end of the frame, or later.
void Destroy(Object* target, double delaySeconds = 0);

}  // namespace gh
