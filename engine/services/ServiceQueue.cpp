/*
 * Holds callbacks with a due time and runs them from a frame hook once that time has come. After
 * stamps each call with its due time and a sequence number, and RunDue takes out what is due,
 * sorts it and runs it. Nothing runs inside After itself, not even with a delay of zero.
 */
#include "engine/services/ServiceQueue.h"

#include <algorithm>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace gh {

namespace {
struct Call {
    double due;
    long sequence;
    std::function<void()> fn;
};
struct QueueState {
    std::vector<Call> calls;
    long nextSequence = 0;
    FrameHookId hook = 0;
};
QueueState& State() {
    static QueueState s;
    return s;
}

void RunDue() {
    auto& s = State();
    double now = Time::unscaledTime();
    std::vector<Call> due;
    // Calls still waiting are moved to the front and keep their order; the due ones end up behind
    // split. The small tolerance lets a call run whose time differs from now only by rounding.
    auto split = std::stable_partition(s.calls.begin(), s.calls.end(),
                                       [now](const Call& c) { return c.due > now + 1e-9; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(s.calls.end()));
    // Due calls leave the queue before any of them runs, so a reply may call After or Clear
    // freely. What it adds waits for the next run.
    s.calls.erase(split, s.calls.end());
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        // The sequence number settles ties: calls due at 2.0 with numbers 5 and 3 run as 3, then
        // 5, after one due at 1.5.
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Each reply is guarded on its own: one failing listener must not swallow the others.
    for (auto& call : due) FrameLoop::Guard("service reply", call.fn);
}

GH_STATIC_RESET([] {
    auto& s = State();
    s.calls.clear();
    if (s.hook) RemoveFrameHook(s.hook);
    s.hook = 0;
});
}  // namespace

void ServiceQueue::After(double seconds, std::function<void()> fn) {
    auto& s = State();
    if (!s.hook) s.hook = AttachToFrame(FrameSlot::ServiceCalls, RunDue);
    // A negative delay counts as zero.
    s.calls.push_back({Time::unscaledTime() + std::max(0.0, seconds), s.nextSequence++, std::move(fn)});
}

void ServiceQueue::Clear() { State().calls.clear(); }
bool ServiceQueue::Empty() { return State().calls.empty(); }

}  // namespace gh
