/*
 * Runs tweens from one process-wide list that a frame hook walks. UpdateAll calls Advance, which
 * turns the time since Add into a position; Goto splits that into a loop and a local time, and the
 * core's Render shows the result. End callbacks follow once the last value is shown. Handles share
 * the core and change its settings or its finished flag, and finished cores leave the list after a
 * pass. Nested cores leave it too, since their sequence calls Goto itself.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/object/Object.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace gh::tween {

namespace detail {

// A delay of 0.5 with three loops of 1 s gives 3.5; a negative, endless count is taken as one
// loop.
double TweenCore::TotalLength() const {
    int n = EffectiveLoops();
    return delay + LoopDuration() * (n < 0 ? 1 : n);
}

// Shows the tween at t seconds after its delay and returns whether it has reached its end. For a 2
// s Yoyo tween, t = 2.5 is loop 1 at local 0.5, mirrored to 1.5.
bool TweenCore::Goto(double t) {
    if (!begun) {
        begun = true;
        Begin();
    }
    double d = LoopDuration();
    int n = EffectiveLoops();
    // A zero-length tween has nothing to loop over: it ends at once.
    if (d <= 0 || (n >= 0 && t + kTimeEpsilon >= d * n)) {
        RenderEnd();
        return true;
    }
    int loop = static_cast<int>(std::floor(t / d));
    double local = t - loop * d;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) local = d - local;
    Render(local, loop);
    return false;
}

// An even number of Yoyo loops finishes where it began, so the final value is the start. The last
// loop's index is passed along because a sequence uses it to close the right pass.
void TweenCore::RenderEnd() {
    int n = EffectiveLoops();
    int last = n > 0 ? n - 1 : 0;
    bool backAtStart = loopType == LoopType::Yoyo && n > 0 && n % 2 == 0;
    Render(backAtStart ? 0 : LoopDuration(), last);
}

namespace {

// The list shares ownership, so a tween keeps running after its handle is dropped.
struct Manager {
    std::vector<std::shared_ptr<TweenCore>> tweens;
};

// Never destroyed: callbacks held by tweens must not run during static destruction.
Manager& State() {
    static auto* manager = new Manager;
    return *manager;
}

void RunEndCallbacks(TweenCore& core) {
    if (core.atEnd) core.atEnd();
    if (core.onComplete) core.onComplete();
}

void Advance(TweenCore& core) {
    if (core.TargetGone()) {
        core.finished = true;
        return;
    }
    // The position comes from the start time, not from summed steps, so a long frame lands where
    // it should.
    double now = core.unscaled ? Time::unscaledTime() : Time::time();
    double t = now - (core.unscaled ? core.startUnscaled : core.startScaled) - core.delay;
    if (t + kTimeEpsilon < 0) return;
    // The tolerance above can let a slightly negative t through.
    bool end = core.Goto(t < 0 ? 0 : t);
    if (core.finished || !end) return;  // a step may have killed or completed it
    // Marked before the callbacks run, so a callback that completes this same tween does nothing.
    core.finished = true;
    RunEndCallbacks(core);
}

void UpdateAll() {
    auto& list = State().tweens;
    // Tweens made during this pass (by end callbacks) run in it too, from their start.
    for (size_t i = 0; i < list.size(); ++i) {
        // This copy keeps the core alive whatever its callbacks do to the list.
        std::shared_ptr<TweenCore> core = list[i];
        if (core->finished || core->nested) continue;
        Guarded(*core, [&] { Advance(*core); });
    }
    // Erasing waits until the walk is over so that indices do not shift. Nested cores live on
    // through their sequence's items.
    std::erase_if(list, [](const std::shared_ptr<TweenCore>& c) { return c->finished || c->nested; });
}

void EnsureHook() {
    // Frame hooks are process-wide and outlive resets: join the loop once per process.
    static const bool joined = (AttachToFrame(FrameSlot::Tweens, UpdateAll), true);
    (void)joined;
}

GH_STATIC_RESET([] {
    // Empty the list before the tweens are released; marking them finished makes handles still
    // held report inactive.
    auto list = std::move(State().tweens);
    State().tweens.clear();
    for (auto& c : list) c->finished = true;
});

template <class T>
struct ValueCore : TweenCore {
    std::function<T()> getter;  // when set, the start value is read as the tween begins
    T from{}, to{};
    std::function<void(T)> step;

    void Begin() override {
        // Goto and CompleteCore call this once, before the first Render, so later loops start from
        // the same value.
        if (getter) from = getter();
    }
    void Render(double local, int) override {
        // A zero duration counts as fully progressed, which avoids dividing by zero.
        float progress = duration > 0 ? static_cast<float>(local / duration) : 1.f;
        // From 10 to 20 with InQuad, halfway gives 10 + 10 * 0.25 = 12.5. Progress outside 0..1
        // overshoots the range.
        step(from + (to - from) * Evaluate(ease, progress));
    }
};

template <class T>
Tween MakeValue(std::function<T()> getter, T from, T to, double seconds, std::function<void(T)> step) {
    auto core = std::make_shared<ValueCore<T>>();
    core->getter = std::move(getter);
    core->from = from;
    core->to = to;
    core->duration = seconds;
    core->step = std::move(step);
    Add(core);
    return Tween(core);
}

// Shows nothing; it only lets time pass until atEnd runs.
struct CallCore : TweenCore {
    void Render(double, int) override {}
};

}  // namespace

// Both clocks are recorded, so UnscaledTime can pick either one later. Time stands still within a
// frame, so a tween added before the tween pass is first shown at its start.
void Add(const std::shared_ptr<TweenCore>& core) {
    EnsureHook();
    core->startScaled = Time::time();
    core->startUnscaled = Time::unscaledTime();
    State().tweens.push_back(core);
}

void CompleteCore(TweenCore& core) {
    if (core.finished) return;
    core.finished = true;
    // With the target gone the tween just ends, with no final value and no callbacks.
    if (core.TargetGone()) return;
    // RenderEnd bypasses Goto, so a tween that never ran must read its start value here; curves or
    // loops that end at the start need it.
    if (!core.begun) {
        core.begun = true;
        core.Begin();
    }
    core.RenderEnd();
    RunEndCallbacks(core);
}

void Guarded(TweenCore& core, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        // Ending the tween stops it from throwing again on each frame.
        core.finished = true;
        Log::Error(std::string("exception in tween: ") + e.what());
    } catch (...) {
        core.finished = true;
        Log::Error("unknown exception in tween");
    }
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

// Counted from when the tween was added, not from this call.
Tween& Tween::Delay(double seconds) {
    if (core_) core_->delay = seconds;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::Target(Object* target) {
    if (core_) core_->target = Ref<Object>(target);
    return *this;
}

Tween& Tween::UnscaledTime(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->loops = loops;
        core_->loopType = type;
    }
    return *this;
}

void Tween::Kill(bool complete) {
    // A nested tween belongs to its sequence and cannot be stopped alone.
    if (!core_ || core_->nested) return;
    if (complete) {
        Complete();
        return;
    }
    // Only the flag is set, so this works from inside a step or callback; the tween pass removes
    // the core later.
    core_->finished = true;
}

void Tween::Complete() {
    if (!core_ || core_->nested) return;
    detail::TweenCore& core = *core_;
    detail::Guarded(core, [&] { detail::CompleteCore(core); });
}

bool Tween::IsActive() const { return core_ && !core_->finished; }

Tween Value(float from, float to, double seconds, std::function<void(float)> step) {
    return detail::MakeValue<float>(nullptr, from, to, seconds, std::move(step));
}
Tween Value(Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> step) {
    return detail::MakeValue<Vec2>(nullptr, from, to, seconds, std::move(step));
}
Tween Value(Vec3 from, Vec3 to, double seconds, std::function<void(Vec3)> step) {
    return detail::MakeValue<Vec3>(nullptr, from, to, seconds, std::move(step));
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, double seconds) {
    // The 0 is a placeholder that Begin replaces with the getter's value.
    return detail::MakeValue<float>(std::move(getter), 0.f, end, seconds, std::move(setter));
}
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, double seconds) {
    return detail::MakeValue<Vec2>(std::move(getter), Vec2{}, end, seconds, std::move(setter));
}
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, double seconds) {
    return detail::MakeValue<Vec3>(std::move(getter), Vec3{}, end, seconds, std::move(setter));
}

Tween DelayedCall(double seconds, std::function<void()> fn) {
    auto core = std::make_shared<detail::CallCore>();
    core->duration = seconds;
    // Using atEnd leaves onComplete free for the caller, and it runs first.
    core->atEnd = std::move(fn);
    detail::Add(core);
    return Tween(core);
}

int KillAll(Object* target, bool complete) {
    if (!target) return 0;
    // Work on a copy: completing a tween may run callbacks that add tweens, and those new ones are
    // not killed.
    std::vector<std::shared_ptr<detail::TweenCore>> list = detail::State().tweens;
    int count = 0;
    for (auto& core : list) {
        if (core->finished || core->nested || core->target.Raw() != target) continue;
        ++count;
        Tween handle(core);
        handle.Kill(complete);
    }
    return count;
}

size_t ActiveTweenCount() {
    auto& list = detail::State().tweens;
    // Finished cores can still be in the list until the next pass, so they are filtered out here.
    return std::count_if(list.begin(), list.end(), [](auto& c) { return !c->finished && !c->nested; });
}

}  // namespace gh::tween
