#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace gh::tween {

// Tweens and calls on one timeline. A tween placed in a sequence stops running on its own; the
// sequence drives it (its delay and loops count as part of its length, endless loops as one).
// A sequence is itself a tween: Delay, OnComplete, Target, SetLoops, Kill and Complete apply
// (its ease is not used). Place everything before the first frame runs it.
class Sequence : public Tween {
  public:
    Sequence();

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same start as the tween placed last.
    Sequence& Join(const Tween& tween);
    // Empty time at the end.
    Sequence& AppendInterval(double seconds);
    // A call at the end of what is placed so far; calls run when the timeline passes them
    // playing forwards.
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(double seconds, std::function<void()> fn);

    // Seconds from start to end of one loop.
    double Length() const;
};

}  // namespace gh::tween
