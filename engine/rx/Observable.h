#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/rx/Subscription.h"
#include "engine/rx/Unit.h"

namespace gh::rx {

// A stream of values of type T. It is a recipe: each Subscribe starts its own link to the
// source, and operators make new recipes from old ones. Values are delivered synchronously, on
// the frame-loop thread, in subscription order; an exception from a subscriber reaches the code
// that emitted the value.
template <class T>
class Observable {
  public:
    using Observer = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(Observer)>;

    // A stream that never emits.
    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    Subscription Subscribe(Observer onNext) const {
        return subscribe_ ? subscribe_(std::move(onNext)) : Subscription();
    }
    // For streams whose value does not matter: Subscribe([] { ... }).
    template <class F>
    requires(std::invocable<F> && !std::invocable<F, const T&>) Subscription Subscribe(F onNext)
    const {
        return Subscribe([fn = std::move(onNext)](const T&) { fn(); });
    }

    // Only the values for which `predicate` holds.
    Observable<T> Where(std::function<bool(const T&)> predicate) const {
        return Observable<T>([src = *this, predicate](Observer out) {
            return src.Subscribe([predicate, out](const T& v) {
                if (predicate(v)) out(v);
            });
        });
    }

    // Each value transformed by `map`.
    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F map) const {
        return Observable<U>([src = *this, map](std::function<void(const U&)> out) {
            return src.Subscribe([map, out](const T& v) { out(map(v)); });
        });
    }

    // The values after the first `count`.
    Observable<T> Skip(int count) const {
        return Observable<T>([src = *this, count](Observer out) {
            auto left = std::make_shared<int>(count);
            return src.Subscribe([left, out](const T& v) {
                if (*left > 0) {
                    --*left;
                    return;
                }
                out(v);
            });
        });
    }

    // Drops a value equal to the one before it; the first value always passes.
    Observable<T> DistinctUntilChanged() const {
        return Observable<T>([src = *this](Observer out) {
            auto last = std::make_shared<std::optional<T>>();
            return src.Subscribe([last, out](const T& v) {
                if (*last && **last == v) return;
                *last = v;
                out(v);
            });
        });
    }

    // The first value only; the link to the source ends right after it.
    Observable<T> First() const {
        return Observable<T>([src = *this](Observer out) {
            struct Link {
                Subscription upstream;
                bool done = false;
            };
            auto link = std::make_shared<Link>();
            Subscription upstream = src.Subscribe([link, out](const T& v) {
                if (link->done) return;
                // Disposing may destroy this very callback; keep what is needed on the stack.
                auto keep = link;
                auto deliver = out;
                keep->done = true;
                keep->upstream.Dispose();
                deliver(v);
            });
            link->upstream = upstream;
            // A source that emits during Subscribe (a ReactiveProperty) is done before it returns.
            if (link->done) upstream.Dispose();
            return Subscription([link] {
                link->done = true;
                link->upstream.Dispose();
            });
        });
    }

  private:
    SubscribeFn subscribe_;
};

}  // namespace gh::rx
