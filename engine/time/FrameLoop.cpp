#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/time/Clock.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"

namespace gh {

namespace {
struct Hook {
    FrameHookId id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};
struct LoopState {
    std::vector<Hook> hooks;
    FrameHookId nextId = 1;
    bool quit = false;
};
LoopState& State() {
    static LoopState s;
    return s;
}

void RunHooks(FramePhase phase) {
    // Copy the ids first: hooks may add or remove hooks while running.
    std::vector<FrameHookId> ids;
    for (auto& h : State().hooks)
        if (h.phase == phase) ids.push_back(h.id);
    for (FrameHookId id : ids) {
        auto& hooks = State().hooks;
        auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks.end()) continue;
        auto fn = it->fn;
        FrameLoop::Guard("frame hook", fn);
    }
}
}  // namespace

FrameHookId AddFrameHook(FramePhase phase, std::function<void()> hook, int order) {
    auto& s = State();
    FrameHookId id = s.nextId++;
    Hook h{id, phase, order, std::move(hook)};
    auto pos = std::upper_bound(s.hooks.begin(), s.hooks.end(), h, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    s.hooks.insert(pos, std::move(h));
    return id;
}

void RemoveFrameHook(FrameHookId id) {
    auto& hooks = State().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; }),
                hooks.end());
}

void FrameLoop::LogEscaped(const char* where, const char* what) {
    if (what)
        Log::Error(std::string("exception in ") + where + ": " + what);
    else
        Log::Error(std::string("unknown exception in ") + where);
}

void FrameLoop::RunFrame(double unscaledDelta) {
    Time::Advance(unscaledDelta, Time::realtimeSinceStartup() + unscaledDelta);
    World& world = World::Get();
    RunHooks(FramePhase::Input);
    World::Get().UpdatePass();
    RunHooks(FramePhase::Update);
    MainThread::Drain();
    RunHooks(FramePhase::Tasks);
    RunHooks(FramePhase::Tweens);
    World::Get().LateUpdatePass();
    RunHooks(FramePhase::LateUpdate);
    World::Get().ProcessDestroys();
    RunHooks(FramePhase::EndOfFrame);
    RunHooks(FramePhase::Draw);
    (void)world;
}

void FrameLoop::RunFrame(Clock& clock) {
    double before = Time::realtimeSinceStartup();
    double now = clock.Now();
    RunFrame(std::max(0.0, now - before));
}

void FrameLoop::RunFor(Clock& clock, double seconds) {
    double end = Time::unscaledTime() + seconds - 1e-9;
    do {
        RunFrame(clock);
    } while (Time::unscaledTime() < end && !State().quit);
}

bool FrameLoop::QuitRequested() { return State().quit; }
void FrameLoop::RequestQuit() { State().quit = true; }

void FrameLoop::Shutdown() { RunHooks(FramePhase::EndOfFrame); }

void FrameLoop::Reset() {
    State().quit = false;
    Time::Reset();
    MainThread::Reset();
}

}  // namespace gh
