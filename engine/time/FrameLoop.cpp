#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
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

// The subsystems of a frame in the order they run. Component Start/Update run at the head of
// Update, LateUpdate at the head of LateUpdate, destructions at the head of EndOfFrame.
struct SlotPlace {
    FrameSlot slot;
    FramePhase phase;
    int order;
};
constexpr SlotPlace kFrame[] = {
    {FrameSlot::InputBegin, FramePhase::Input, -1000},        // input marks the frame as open
    {FrameSlot::PlatformEvents, FramePhase::Input, 0},        // window events and quit
    {FrameSlot::FrameStreams, FramePhase::Update, 0},         // per-frame streams
    {FrameSlot::ServiceCalls, FramePhase::Update, 1},         // platform services' delayed answers
    {FrameSlot::Tasks, FramePhase::Tasks, 0},                 // coroutine tasks
    {FrameSlot::Animators, FramePhase::Tweens, -100},         // animators
    {FrameSlot::Tweens, FramePhase::Tweens, 0},               // tweens
    {FrameSlot::LabelCleanup, FramePhase::LateUpdate, 0},     // label clean-up after every update
    {FrameSlot::Mixer, FramePhase::LateUpdate, 1000},         // sound advances by the frame's time
    {FrameSlot::LiveReload, FramePhase::EndOfFrame, -200},    // the scene again when its files changed
    {FrameSlot::SceneChanges, FramePhase::EndOfFrame, -100},  // pending scene loads and unloads
    {FrameSlot::PrefsSave, FramePhase::EndOfFrame, 1000},     // late, so end-of-frame changes are saved
    {FrameSlot::Drawing, FramePhase::Draw, 0},                // the frame is drawn
    {FrameSlot::InputEnd, FramePhase::Draw, 1000},            // input marks the frame as closed
    {FrameSlot::ScreenCapture, FramePhase::Draw, 1001},       // screenshots of what was drawn
    {FrameSlot::StorageFlush, FramePhase::Draw, 1500},  // where files live in the page's storage, written out
    {FrameSlot::AfterFirstFrame, FramePhase::Draw, 2000},  // start-up work kept off the first frame
};

const SlotPlace& PlaceOf(FrameSlot slot) {
    for (const auto& place : kFrame)
        if (place.slot == slot) return place;
    throw std::logic_error("frame slot missing from the frame table");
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

FrameHookId AttachToFrame(FrameSlot slot, std::function<void()> hook) {
    const SlotPlace& place = PlaceOf(slot);
    return AddFrameHook(place.phase, std::move(hook), place.order);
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
