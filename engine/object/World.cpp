/*
 * Keeps one world of scenes and objects and drives components through Awake, OnEnable, Start,
 * Update, LateUpdate, OnDisable and OnDestroy. Creating, waking or destroying an object leads to
 * ApplyActivation, which walks the tree, and from there to ApplyComponentState, which enters
 * components in the pass lists or takes them out. A component stores its own index in those lists,
 * so removal needs no search and the passes close the gaps later. An exception from a callback
 * ends as a log line. Callbacks can change the world in the middle of a walk, so the state flags
 * are set before a callback runs, not after.
 */
#include "engine/object/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/object/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace gh {

namespace {
std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> world;
    return world;
}
}  // namespace

World& World::Get() {
    auto& w = Instance();
    if (!w) w.reset(new World());
    return *w;
}

void World::Reset() {
    auto& w = Instance();
    if (w) {
        // AllScenes gives a copy, which matters because UnloadScene erases from loadOrder_ during
        // this loop. Get() still returns the old world here, so OnDisable and OnDestroy act on the
        // world being emptied.
        auto scenes = w->AllScenes();
        for (Scene* s : scenes) w->UnloadScene(s);
    }
    w.reset(new World());
}

World::World() {
    persistent_ = std::make_unique<Scene>();
    persistent_->name = "DontDestroyOnLoad";
    persistent_->isPersistent = true;
    persistent_->isLoaded = true;
    // Handles count up from 1 and are not reused within a world: the persistent scene takes 1, the
    // first created scene 2.
    persistent_->handle = nextHandle_++;
}

std::vector<Scene*> World::AllScenes() const {
    std::vector<Scene*> out{persistent_.get()};
    out.insert(out.end(), loadOrder_.begin(), loadOrder_.end());
    return out;
}

Scene* World::CreateScene(const std::string& name) {
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->handle = nextHandle_++;
    scene->isLoaded = true;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    loadOrder_.push_back(raw);
    if (!active_) active_ = raw;
    return raw;
}

void World::UnloadScene(Scene* scene) {
    // Taken out first: each root leaving a list that is torn down anyway would cost a search.
    std::vector<Transform*> roots;
    roots.swap(scene->roots);
    for (Transform* t : roots) DestroyImmediate(t->gameObject());
    // The persistent scene is only emptied; it stays loaded and can take new objects.
    if (scene->isPersistent) return;
    scene->isLoaded = false;
    loadOrder_.erase(std::remove(loadOrder_.begin(), loadOrder_.end(), scene), loadOrder_.end());
    // The active role passes to the scene loaded longest ago, or to none, in which case the next
    // CreateScene fills it.
    if (active_ == scene) active_ = loadOrder_.empty() ? nullptr : loadOrder_.front();
    // This frees the scene, so it comes last, and pointers to it held elsewhere dangle from here
    // on.
    scenes_.erase(
        std::remove_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; }),
        scenes_.end());
}

// With a `parent`, the `scene` argument is ignored and the parent's scene is used. Without one,
// the object becomes a root of `scene`, else of the active scene, else of a new "Untitled" scene.
GameObject* World::CreateObject(const std::string& name, Transform* parent, Scene* scene, bool rect,
                                bool dormant) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    objects_.emplace(go, std::move(owned));
    go->name = name;
    go->dormant_ = dormant;
    if (parent) {
        go->scene_ = parent->gameObject()->scene();
    } else {
        if (!scene) scene = active_ ? active_ : CreateScene("Untitled");
        go->scene_ = scene;
    }
    std::unique_ptr<Transform> t;
    if (rect)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    go->transform_ = t.get();
    t->gameObject_ = go;
    go->components_.push_back(std::move(t));
    go->transform_->parent_ = parent;
    if (parent)
        parent->children_.push_back(go->transform_);
    else
        go->scene_->roots.push_back(go->transform_);
    // Comes after the object is linked to its transform, parent and scene, since activation reads
    // those links.
    ApplyActivation(go);
    return go;
}

void World::Wake(const std::vector<GameObject*>& roots) {
    // All trees lose the dormant mark before the first activation below, so an Awake in one tree
    // already meets the others as live.
    for (GameObject* root : roots) root->ForEachInTree([](GameObject* go) { go->dormant_ = false; });
    // Held as Refs because an Awake in one tree may destroy a later root, which is then skipped.
    std::vector<Ref<GameObject>> live(roots.begin(), roots.end());
    for (auto& root : live)
        if (root) ApplyActivation(root.get());
}

// Works on a child too: it is first detached, keeping its world placement, and so becomes a root
// of its old scene. The whole tree changes scene with it. Moving A within its own scene turns the
// roots A, B, C into B, C, A.
void World::MoveToScene(GameObject* root, Scene* scene) {
    Transform* t = root->transform();
    if (t->parent()) t->SetParent(nullptr, true);
    auto& roots = root->scene()->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), t), roots.end());
    root->ForEachInTree([scene](GameObject* go) { go->scene_ = scene; });
    scene->roots.push_back(t);
}

void World::ApplyActivation(GameObject* go) {
    const bool wasActive = go->hierarchyActive_;
    ApplyActivationTree(go);
    // A tree that stays active was moved (an activation change reaches each control through its
    // OnEnable): its controls may now sit under other canvas groups.
    if (wasActive && go->hierarchyActive_) Selectable::RefreshTree(go);
}

void World::ApplyActivationTree(GameObject* go) {
    bool now = go->activeInHierarchy();
    if (now != go->hierarchyActive_) {
        // Stored before the callbacks: ApplyComponentState reads it, and a nested activation of
        // the same object then finds no change and does not repeat the work.
        go->hierarchyActive_ = now;
        if (!now) ++go->deactivations_;
        // Components may be added by Awake; walk by index so they are seen once.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            // Awake waits for the first activation. Components are handled one at a time, so with
            // two enabled ones the second's Awake runs after the first's OnEnable.
            if (now && !c->awoken_) Awaken(c);
            ApplyComponentState(c);
        }
    }
    if (!go->transform_) return;
    std::vector<Transform*> kids = go->transform_->children_;
    for (Transform* k : kids)
        if (k->IsAlive() && k->parent_ == go->transform_) ApplyActivationTree(k->gameObject());
}

void World::Awaken(Component* c) {
    // Set before the call so that an activation triggered from inside Awake does not run it again.
    c->awoken_ = true;
    GameObject* go = c->gameObject_;
    try {
        c->Awake();
        return;
    } catch (const std::exception& e) {
        LogEscaped("Awake", c, go, e.what(), "it is left out from now on");
    } catch (...) {
        LogEscaped("Awake", c, go, nullptr, "it is left out from now on");
    }
    // Only when the component is still there: Awake may have destroyed its own object.
    if (objects_.contains(go))
        for (auto& owned : go->components_)
            if (owned.get() == c) c->failed_ = true;
}

// `c` and `go` may already be freed, so they are compared only as addresses until both are found
// among the live objects; only then are the path and type name read. A null `what` stands for an
// exception not derived from std::exception.
void World::LogEscaped(const char* phase, Component* c, GameObject* go, const char* what,
                       const char* consequence) {
    std::string where = std::string(phase) + " of ";
    bool alive = false;
    if (objects_.contains(go))
        for (auto& owned : go->components_) alive |= owned.get() == c;
    // A body that destroyed its own object leaves nothing to name.
    where += alive ? HierarchyPath(go) + " (" + c->TypeName() + ")" : std::string("a destroyed object");
    std::string line = what ? "exception in " + where + ": " + what : "unknown exception in " + where;
    if (consequence) line += std::string("; ") + consequence;
    Log::Error(line);
}

void World::ApplyComponentState(Component* c) {
    GameObject* go = c->gameObject_;
    // A failed Awake keeps `want` false for good, so such a component gets no OnEnable and enters
    // no pass.
    bool want = go->hierarchyActive_ && c->enabled_ && !c->destroying_ && !c->failed_;
    if (want == c->enabledState_) return;
    c->enabledState_ = want;
    if (want) {
        // Registered before OnEnable so that a component disabling itself there has its new slots
        // cleared again. In the other order it would stay in the lists while disabled.
        Register(c);
        Call("OnEnable", c, [c] { c->OnEnable(); });
    } else {
        Unregister(c);
        Call("OnDisable", c, [c] { c->OnDisable(); });
    }
}

void World::Register(Component* c) {
    // A component that has started once is not queued again when it is re-enabled, so Start does
    // not repeat.
    if (!c->started_ && c->startSlot_ < 0) {
        c->startSlot_ = static_cast<int>(pendingStart_.size());
        pendingStart_.push_back(c);
    }
    if (!c->skipUpdate_) {
        c->updateSlot_ = static_cast<int>(updatables_.size());
        updatables_.push_back(c);
    }
    if (!c->skipLateUpdate_) {
        c->lateUpdateSlot_ = static_cast<int>(lateUpdatables_.size());
        lateUpdatables_.push_back(c);
    }
}

void World::Unregister(Component* c) {
    // The slot is nulled, not erased: erasing would shift the indices other components hold and
    // disturb a pass that is running. Repeated calls do nothing, as the slots are then -1.
    if (c->updateSlot_ >= 0) updatables_[c->updateSlot_] = nullptr;
    if (c->lateUpdateSlot_ >= 0) lateUpdatables_[c->lateUpdateSlot_] = nullptr;
    c->updateSlot_ = c->lateUpdateSlot_ = -1;
    if (c->startSlot_ >= 0) pendingStart_[c->startSlot_] = nullptr;
    c->startSlot_ = -1;
}

namespace {
// Runs one pass over a list, then squeezes out removed slots and components that turned out to
// have nothing to do in this pass.
template <class Call>
void RunPass(std::vector<Component*>& list, int Component::*slot, bool Component::*skip, Call call) {
    constexpr size_t kAhead = 24;
    // The length is fixed here, so components registered during the pass are first called in the
    // next one. Access is by index because such additions may reallocate the list.
    size_t n = list.size();
    size_t holes = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n && list[i + kAhead]) {
            // A component's vtable pointer and its lifecycle flags sit on neighbouring lines.
            __builtin_prefetch(list[i + kAhead]);
            __builtin_prefetch(reinterpret_cast<const char*>(list[i + kAhead]) + 64);
        }
        Component* c = list[i];
        if (!c) {
            ++holes;
            continue;
        }
        if (!(c->*skip)) call(c);
        if (c->*skip) ++holes;  // checked after the call: the base version sets it
    }
    if (holes == 0) return;
    // Covers entries added during the pass as well, since their slots shift too. For example, A,
    // null, B, C with B marked skip becomes A, C: C's slot goes from 3 to 1 and B's to -1.
    size_t w = 0;
    for (Component* c : list) {
        if (!c) continue;
        if (c->*skip) {
            c->*slot = -1;
            continue;
        }
        c->*slot = static_cast<int>(w);
        list[w++] = c;
    }
    list.resize(w);
}
}  // namespace

void World::UpdatePass() {
    // Components that wait now start; those enabled by a Start wait for the next frame. A slot
    // emptied meanwhile (disabled, destroyed) is skipped.
    const size_t waiting = pendingStart_.size();
    for (size_t i = 0; i < waiting; ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        // The slot is given up before Start runs, so disabling the component from its own Start
        // does not touch this list.
        pendingStart_[i] = nullptr;
        c->startSlot_ = -1;
        if (!c->enabledState_ || c->started_) continue;
        // Set before the call, so a Start that throws is not retried and the component still gets
        // its updates.
        c->started_ = true;
        Call("Start", c, [c] { c->Start(); });
    }
    // Moves the late arrivals to the front: with two waiting, a component queued at index 2 by a
    // Start ends up in slot 0.
    size_t w = 0;
    for (size_t i = waiting; i < pendingStart_.size(); ++i)
        if (Component* c = pendingStart_[i]) {
            c->startSlot_ = static_cast<int>(w);
            pendingStart_[w++] = c;
        }
    pendingStart_.resize(w);
    RunPass(updatables_, &Component::updateSlot_, &Component::skipUpdate_, [this](Component* c) {
        // Components enabled by a Start above are already in this list but not started, so their
        // first Update comes a frame later, after their own Start.
        if (c->started_) Call("Update", c, [c] { c->Update(); });
    });
}

void World::LateUpdatePass() {
    RunPass(lateUpdatables_, &Component::lateUpdateSlot_, &Component::skipLateUpdate_, [this](Component* c) {
        if (c->started_) Call("LateUpdate", c, [c] { c->LateUpdate(); });
    });
}

void World::Destroy(Object* target, double delaySeconds) {
    if (!target) return;
    // The Ref lets the request lapse if the target dies first. Asked at time 10 with a delay of 2,
    // it falls due at 12.
    pendingDestroys_.push_back({Ref<Object>(target), Time::time() + delaySeconds});
}

void World::ProcessDestroys() {
    // Destructions may schedule more (OnDestroy destroying another object); those due now run too.
    for (int round = 0; round < 16; ++round) {
        std::vector<Ref<Object>> due;
        // The small margin keeps rounding in the time sum from delaying a destruction by a frame.
        double now = Time::time() + 1e-9;
        // Requests still to come move to the front; due ones and those with a dead target go
        // behind. The partition is not stable, so requests due together need not run in the order
        // they were made.
        auto keep = std::partition(pendingDestroys_.begin(), pendingDestroys_.end(),
                                   [now](const PendingDestroy& p) { return p.at > now && p.target; });
        for (auto it = keep; it != pendingDestroys_.end(); ++it)
            if (it->target) due.push_back(it->target);
        // Erased before anything is destroyed, because OnDestroy may append to this same list.
        pendingDestroys_.erase(keep, pendingDestroys_.end());
        if (due.empty()) return;
        for (auto& ref : due) {
            Object* obj = ref.get();
            // An earlier entry of this batch may have destroyed this one, as a parent does its
            // children.
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj))
                DestroyImmediate(go);
            else if (auto* c = dynamic_cast<Component*>(obj))
                DestroyImmediate(c);
        }
    }
}

void World::DestroyImmediate(Component* c) {
    // A Transform cannot be destroyed alone; it goes with its object.
    if (!c || c->destroying_ || dynamic_cast<Transform*>(c)) return;
    // Makes ApplyComponentState below switch the component off, and makes a repeated call from a
    // callback return at once.
    c->destroying_ = true;
    ApplyComponentState(c);
    if (c->awoken_ && !c->failed_) Call("OnDestroy", c, [c] { c->OnDestroy(); });
    GameObject* go = c->gameObject_;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyImmediate(GameObject* go) {
    if (!go || go->destroying_) return;
    // The whole tree is marked and disabled before DestroyTree starts, so every OnDisable in it
    // precedes the first OnDestroy there.
    go->ForEachInTree([](GameObject* g) { g->destroying_ = true; });
    ApplyActivation(go);  // OnDisable through the tree
    DestroyTree(go);
}

void World::DestroyTree(GameObject* go) {
    // Taken out first: each child leaving a list that goes with its parent would cost a search.
    std::vector<Transform*> kids;
    kids.swap(go->transform_->children_);
    // Children go first, so a parent's OnDestroy runs when its descendants are already freed.
    for (Transform* k : kids) DestroyTree(k->gameObject());
    for (auto& c : go->components_) {
        c->destroying_ = true;
        // Clears any remaining slot, as the pass lists hold plain pointers that would dangle once
        // the object is freed.
        Unregister(c.get());
        Component* raw = c.get();
        if (raw->awoken_ && !raw->failed_) Call("OnDestroy", raw, [raw] { raw->OnDestroy(); });
    }
    // Moved out first so that a callback registering another one does not alter the list being
    // walked.
    auto callbacks = std::move(go->destroyCallbacks_);
    for (auto& cb : callbacks) FrameLoop::Guard("destroy callback", cb);
    auto& siblings = go->transform_->SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_), siblings.end());
    objects_.erase(go);  // frees the object, its components; their Refs turn false
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    World& w = World::Get();
    w.MoveToScene(go, w.persistentScene());
}

void Destroy(Object* target, double delaySeconds) { World::Get().Destroy(target, delaySeconds); }

}  // namespace gh
