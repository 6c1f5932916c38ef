#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace gh {

namespace detail {

struct TaskRoot {
    Task<void> task;
    Ref<Object> owner;       // when set, its destruction ends the chain
    Ref<GameObject> active;  // when set, leaving the active hierarchy ends the chain
    uint64_t deactivations = 0;
    int running = 0;  // frames of this chain on the call stack right now
    bool finished = false;
    bool cancelled = false;

    bool Ended() const { return finished || cancelled; }
    bool BindingBroken() const {
        if (owner.IsSet() && !owner) return true;
        if (!active.IsSet()) return false;
        return !active || active->deactivations() != deactivations;
    }
};

}  // namespace detail

namespace {

using detail::TaskRoot;
using detail::Waiter;

// Tolerance for time comparisons: frame times are sums of doubles.
constexpr double kTimeEpsilon = 1e-6;

struct SchedulerState {
    std::vector<std::shared_ptr<TaskRoot>> roots;
    std::vector<std::shared_ptr<Waiter>> waiters;
};

// Never destroyed: frames still suspended at exit must not run destructors against other
// subsystems' already-destroyed state.
SchedulerState& State() {
    static auto* state = new SchedulerState;
    return *state;
}

void DestroyFrames(TaskRoot* root) {
    // Moving out first: a destructor inside the chain may start other tasks.
    Task<void> dying = std::move(root->task);
}

void Cancel(TaskRoot* root) {
    root->cancelled = true;
    // A chain on the call stack cannot be destroyed under itself; the outermost resume does it.
    if (root->running == 0) DestroyFrames(root);
}

struct RunningScope {
    TaskRoot* root;
    explicit RunningScope(TaskRoot* r) : root(r) { ++root->running; }
    ~RunningScope() { --root->running; }
};

void ResumeRooted(std::coroutine_handle<> handle, TaskRoot* root) {
    {
        RunningScope scope(root);
        handle.resume();
    }
    if (root->Ended() && root->running == 0) DestroyFrames(root);
}

bool IsDue(Waiter& w) {
    switch (w.kind) {
        case Waiter::Kind::GameTime:
            return Time::time() + kTimeEpsilon >= w.due;
        case Waiter::Kind::Realtime:
            return Time::realtimeSinceStartup() + kTimeEpsilon >= w.due;
        case Waiter::Kind::Frame:
            return Time::frameCount() > w.frame;
        case Waiter::Kind::Predicate:
            try {
                return w.ready();
            } catch (...) {
                w.error = std::current_exception();
                return true;
            }
    }
    return false;
}

void Tick() {
    auto& s = State();
    // Chains whose owner went away end now, even when nothing they wait for is due.
    for (size_t i = 0; i < s.roots.size(); ++i) {
        std::shared_ptr<TaskRoot> root = s.roots[i];
        if (!root->Ended() && root->BindingBroken()) Cancel(root.get());
    }
    // Waits begun during this pass are first checked next frame.
    size_t count = s.waiters.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Waiter> w = s.waiters[i];
        if (!w->handle || !IsDue(*w)) continue;
        detail::ResumeTask(std::exchange(w->handle, nullptr), w->root);
    }
    std::erase_if(s.waiters, [](const std::shared_ptr<Waiter>& w) { return !w->handle; });
    std::erase_if(s.roots,
                  [](const std::shared_ptr<TaskRoot>& r) { return !r->task.valid() && r->running == 0; });
}

void EnsureHook() {
    // Frame hooks are process-wide and outlive resets, so this joins the loop once per process.
    static const bool joined = (AttachToFrame(FrameSlot::Tasks, Tick), true);
    (void)joined;
}

TaskHandle StartRoot(std::shared_ptr<TaskRoot> root) {
    EnsureHook();
    if (!root->task.valid() || root->task.done()) return {};
    root->task.handle().promise().root = root.get();
    State().roots.push_back(root);
    ResumeRooted(root->task.handle(), root.get());
    return TaskHandle(root);
}

GH_STATIC_RESET([] {
    auto& s = State();
    auto roots = std::move(s.roots);
    s.roots.clear();
    s.waiters.clear();
    roots.clear();
});

}  // namespace

namespace detail {

namespace {
// "task of Canvas/Door (GameEvent)" for a task a component runs, as the frame's calls are named;
// "task of Canvas/Door" for one an object owns; "task" for one nothing owns.
std::string TaskName(const TaskRoot* root) {
    if (!root || !root->owner.IsSet()) return "task";
    Object* owner = root->owner.get();
    if (!owner) return "task of a destroyed object";
    if (auto* component = dynamic_cast<Component*>(owner))
        return "task of " + HierarchyPath(component->gameObject()) + " (" + component->TypeName() + ")";
    if (auto* go = dynamic_cast<GameObject*>(owner)) return "task of " + HierarchyPath(go);
    return "task of " + owner->name;
}
}  // namespace

void OnRootFinished(TaskRoot* root, const std::exception_ptr& error) noexcept {
    if (root) root->finished = true;
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("exception in " + TaskName(root) + ": " + e.what());
    } catch (...) {
        Log::Error("unknown exception in " + TaskName(root));
    }
}

void ResumeTask(std::coroutine_handle<> handle, TaskRoot* root) {
    if (!handle) return;
    if (!root) {
        handle.resume();
        return;
    }
    if (root->Ended()) return;
    if (root->BindingBroken()) {
        Cancel(root);
        return;
    }
    ResumeRooted(handle, root);
}

void AddWaiter(std::shared_ptr<Waiter> waiter) {
    EnsureHook();
    State().waiters.push_back(std::move(waiter));
}

bool WaitAwaiter::await_ready() const {
    if (waiter_->kind == Waiter::Kind::Frame) return false;
    return IsDue(*waiter_);
}

}  // namespace detail

namespace {
std::shared_ptr<Waiter> MakeWaiter(Waiter::Kind kind) {
    auto w = std::make_shared<Waiter>();
    w->kind = kind;
    return w;
}
}  // namespace

detail::WaitAwaiter Delay(double milliseconds) {
    auto w = MakeWaiter(Waiter::Kind::GameTime);
    w->due = Time::time() + milliseconds / 1000.0;
    return detail::WaitAwaiter(std::move(w));
}

detail::WaitAwaiter DelayRealtime(double milliseconds) {
    auto w = MakeWaiter(Waiter::Kind::Realtime);
    w->due = Time::realtimeSinceStartup() + milliseconds / 1000.0;
    return detail::WaitAwaiter(std::move(w));
}

detail::WaitAwaiter NextFrame() {
    auto w = MakeWaiter(Waiter::Kind::Frame);
    w->frame = Time::frameCount();
    return detail::WaitAwaiter(std::move(w));
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    auto w = MakeWaiter(Waiter::Kind::Predicate);
    w->ready = std::move(predicate);
    return detail::WaitAwaiter(std::move(w));
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

bool TaskHandle::IsRunning() const {
    auto root = root_.lock();
    return root && !root->Ended();
}

void TaskHandle::Cancel() {
    if (auto root = root_.lock(); root && !root->Ended()) gh::Cancel(root.get());
}

TaskHandle Run(Task<void> task) { return Run(std::move(task), nullptr); }

TaskHandle Run(Task<void> task, Object* owner) {
    auto root = std::make_shared<TaskRoot>();
    root->task = std::move(task);
    root->owner = Ref<Object>(owner);
    return StartRoot(std::move(root));
}

size_t RunningTaskCount() {
    auto& roots = State().roots;
    return std::count_if(roots.begin(), roots.end(), [](auto& r) { return !r->Ended(); });
}

void Component::StartCoroutine(Task<void> task) {
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) {
        Log::Error("StartCoroutine: the object '" + (go ? go->name : std::string()) +
                   "' is inactive, so the task does not run");
        return;
    }
    auto root = std::make_shared<TaskRoot>();
    root->task = std::move(task);
    root->owner = Ref<Object>(this);
    root->active = Ref<GameObject>(go);
    root->deactivations = go->deactivations();
    StartRoot(std::move(root));
}

}  // namespace gh
