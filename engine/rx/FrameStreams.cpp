/*
 * Keeps one process-wide list of callbacks for the frame loop to run, and builds streams on it.
 * Subscribing appends a step, which stays until it returns false, throws, is disposed or a static
 * reset drops it. Ending a step only clears its flag; the erase waits until the pass is over, so
 * the running loop's indexes hold.
 */
#include "engine/rx/FrameStreams.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace gh::rx {

namespace {

constexpr double kTimeEpsilon = 1e-6;

struct Step {
    std::function<bool()> fn;
    bool active = true;
};

// Never destroyed, like the task scheduler: steps may outlive static destruction order.
std::vector<std::shared_ptr<Step>>& Steps() {
    static auto* steps = new std::vector<std::shared_ptr<Step>>;
    return *steps;
}

// An exception counts as false, so a failing step is logged once and dropped instead of failing
// again every frame.
bool RunStep(Step& step) {
    try {
        return step.fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in a per-frame stream: ") + e.what());
    } catch (...) {
        Log::Error("unknown exception in a per-frame stream");
    }
    return false;
}

void RunSteps() {
    auto& steps = Steps();
    size_t count = steps.size();
    // Goes by index because a step may add another one, and that push_back can reallocate the
    // vector.
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Step> step = steps[i];  // the step may dispose itself while it runs
        if (step->active && !RunStep(*step)) step->active = false;
    }
    std::erase_if(steps, [](const std::shared_ptr<Step>& s) { return !s->active; });
}

void EnsureHook() {
    // Frame hooks are process-wide and outlive resets: join the loop once per process.
    static const bool joined = (AttachToFrame(FrameSlot::FrameStreams, RunSteps), true);
    (void)joined;
}

GH_STATIC_RESET([] {
    auto steps = std::move(Steps());
    Steps().clear();
    for (auto& s : steps) s->active = false;
});

}  // namespace

Subscription detail::AddFrameStep(std::function<bool()> fn) {
    EnsureHook();
    auto step = std::make_shared<Step>();
    step->fn = std::move(fn);
    Steps().push_back(step);
    // Weak, so a subscription kept for long does not hold the callback's captures once the step is
    // erased.
    std::weak_ptr<Step> weak = step;
    return Subscription([weak] {
        if (auto s = weak.lock()) s->active = false;
    });
}

Observable<Unit> EveryUpdate() {
    return Observable<Unit>([](std::function<void(const Unit&)> out) {
        return detail::AddFrameStep([out] {
            out(Unit{});
            return true;
        });
    });
}

Observable<Unit> Timer(double milliseconds) {
    return Observable<Unit>([milliseconds](std::function<void(const Unit&)> out) {
        double due = Time::time() + milliseconds / 1000.0;
        return detail::AddFrameStep([out, due] {
            // Subscribed at 2.0 s with 1500 ms, due is 3.5; the epsilon lets a clock at 3.4999995
            // fire now, not a frame later.
            if (Time::time() + kTimeEpsilon < due) return true;
            out(Unit{});
            return false;
        });
    });
}

}  // namespace gh::rx
