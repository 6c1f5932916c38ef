#pragma once
#include <functional>
#include <memory>

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace gh::tween {

enum class LoopType {
    Restart,  // every loop runs from the start to the end
    Yoyo,     // loops alternate forwards and backwards
};

namespace detail {

// The state behind a Tween handle. Position is measured in seconds after the delay.
struct TweenCore {
    virtual ~TweenCore() = default;

    double duration = 0;  // one loop, seconds
    double delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    Ref<Object> target;
    std::function<void()> atEnd;  // the tween's own end action (DelayedCall), before onComplete
    std::function<void()> onComplete;

    double startScaled = 0, startUnscaled = 0;
    bool begun = false;
    bool finished = false;  // completed or killed
    bool nested = false;    // placed in a Sequence, which drives it

    virtual double LoopDuration() const { return duration; }
    // Runs once, when the tween first moves (after its delay): reads start values.
    virtual void Begin() {}
    // Shows the tween at `local` seconds into loop number `loop`.
    virtual void Render(double local, int loop) = 0;

    bool TargetGone() const { return target.IsSet() && !target; }
    // Loops as counted in a Sequence, where an endless tween plays once.
    int EffectiveLoops() const { return nested && loops < 0 ? 1 : loops; }
    // Delay plus every loop (for a Sequence's timeline).
    double TotalLength() const;
    // Shows the tween at `t` seconds after its delay; true when that is its end.
    bool Goto(double t);
    void RenderEnd();
};

// Registers a new core with the per-frame update and stamps its start time.
void Add(const std::shared_ptr<TweenCore>& core);
// Ends a core at its end state and runs its end callbacks (no-op when it has ended).
void CompleteCore(TweenCore& core);
// Runs `body` for a core, logging an escaping exception and killing the core.
void Guarded(TweenCore& core, const std::function<void()>& body);

constexpr double kTimeEpsilon = 1e-6;

}  // namespace detail
}  // namespace gh::tween
