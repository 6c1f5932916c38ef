#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/rx/Observable.h"

namespace gh::rx {

namespace detail {
// Runs `step` once per frame in the Update phase, after the components' Update, until it returns
// false, throws (logged), or the subscription is disposed. Steps added during that pass first run
// in the next frame.
Subscription AddFrameStep(std::function<bool()> step);
}  // namespace detail

// Emits once per frame, after the components' Update.
Observable<Unit> EveryUpdate();

// Emits once, in the first frame in which `milliseconds` of game time have passed since the
// subscription.
Observable<Unit> Timer(double milliseconds);

// Emits the current value of `getter` when subscribed, then, once per frame after the
// components' Update, every value that differs from the one before.
template <class F, class T = std::decay_t<std::invoke_result_t<F>>>
Observable<T> EveryValueChanged(F getter) {
    return Observable<T>([getter](std::function<void(const T&)> out) {
        auto last = std::make_shared<T>(getter());
        out(*last);
        return detail::AddFrameStep([getter, last, out] {
            T now = getter();
            if (now == *last) return true;
            *last = now;
            out(now);
            return true;
        });
    });
}

}  // namespace gh::rx
