#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace gh {
class Object;
}

namespace gh::tween {

// A handle to a running tween. Tweens start when made and are advanced in the Tweens phase of
// each frame, from the frame they were made in; time counts from the moment they were made.
// The setters return the handle for chaining:
//     tween::Value(0.f, 1.f, 0.5, [g](float a) { ... }).SetEase(Ease::InOutQuad).Delay(0.2);
// An empty handle (from a helper given no object) does nothing and is never active.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // The curve from start to end (default OutQuad).
    Tween& SetEase(Ease ease);
    // Seconds to wait before the tween starts moving; its start value is read then.
    Tween& Delay(double seconds);
    // Called once when the tween reaches its end (or is completed early), not when killed.
    Tween& OnComplete(std::function<void()> fn);
    // Ties the tween to an object: KillAll(object) finds it, and it ends silently, without more
    // steps or its end callback, once the object is destroyed.
    Tween& Target(Object* target);
    // Counts unscaled time, unaffected by Time::timeScale.
    Tween& UnscaledTime(bool unscaled = true);
    // Plays `loops` times (-1: forever); OnComplete comes after the last.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);

    // Stops where it is, without the end callback; with `complete`, as Complete(). A tween
    // inside a Sequence is driven by the Sequence: Kill and Complete on it do nothing.
    void Kill(bool complete = false);
    // Jumps to the end, applying the end value, and runs the end callback.
    void Complete();
    // True until the tween has ended, been completed or been killed.
    bool IsActive() const;

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

  protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// `step` receives the value from `from` to `to` each frame.
Tween Value(float from, float to, double seconds, std::function<void(float)> step);
Tween Value(Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> step);
Tween Value(Vec3 from, Vec3 to, double seconds, std::function<void(Vec3)> step);

// Animates a property from its value when the tween starts (after the delay) to `end`.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, double seconds);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, double seconds);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, double seconds);

// Calls `fn` once after `seconds` (a tween without steps: Kill cancels it, Complete calls it now).
Tween DelayedCall(double seconds, std::function<void()> fn);

// Ends every tween whose target is `target` (completing them first when `complete` is true).
// Tweens inside a Sequence belong to the Sequence and are left alone. Returns how many ended.
int KillAll(Object* target, bool complete = false);

// Tweens running on their own (not inside a Sequence).
size_t ActiveTweenCount();

}  // namespace gh::tween
