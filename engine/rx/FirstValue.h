#pragma once
#include <coroutine>
#include <optional>

#include "engine/rx/Observable.h"
#include "engine/task/Task.h"

namespace gh::rx {

namespace detail {

template <class T>
class FirstValueAwaiter {
  public:
    explicit FirstValueAwaiter(Observable<T> source) : source_(std::move(source)) {}
    FirstValueAwaiter(FirstValueAwaiter&&) = default;
    FirstValueAwaiter& operator=(FirstValueAwaiter&&) = delete;
    // A task ended while waiting stops listening.
    ~FirstValueAwaiter() { subscription_.Dispose(); }

    bool await_ready() const noexcept { return false; }

    template <class P>
    bool await_suspend(std::coroutine_handle<P> handle) {
        resume_ = gh::detail::Resumer(handle);
        subscribing_ = true;
        subscription_ = source_.Subscribe([this](const T& v) { Receive(v); });
        subscribing_ = false;
        if (!value_) return true;
        subscription_.Dispose();  // the value came during Subscribe: go on without suspending
        return false;
    }

    T await_resume() { return std::move(*value_); }

  private:
    void Receive(const T& v) {
        if (value_) return;
        value_.emplace(v);
        if (subscribing_) return;
        subscription_.Dispose();
        // Resuming may end the task and destroy this awaiter: nothing may follow.
        gh::detail::Resumer resume = resume_;
        resume();
    }

    Observable<T> source_;
    std::optional<T> value_;
    Subscription subscription_;
    gh::detail::Resumer resume_;
    bool subscribing_ = false;
};

}  // namespace detail

// co_await FirstValue(stream): waits for the stream's next value and gives it (for a
// ReactiveProperty, its current value at once). The task resumes inside the emission, in its turn
// among the subscribers, unless its binding has ended meanwhile.
template <class T>
detail::FirstValueAwaiter<T> FirstValue(const Observable<T>& source) {
    return detail::FirstValueAwaiter<T>(source);
}

}  // namespace gh::rx
