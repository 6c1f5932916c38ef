#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/task/Task.h"

namespace gh {

namespace detail {

// A suspended task waiting in the scheduler. The awaiter that made it clears `handle` when its
// frame is destroyed, so the scheduler never resumes a dead frame.
struct Waiter {
    enum class Kind { GameTime, Realtime, Frame, Predicate };
    Kind kind;
    double due = 0;     // seconds, for the two time kinds
    int64_t frame = 0;  // the frame the wait began in, for Frame
    std::function<bool()> ready;
    std::coroutine_handle<> handle;
    TaskRoot* root = nullptr;
    std::exception_ptr error;  // thrown by a predicate; rethrown into the task
};

void AddWaiter(std::shared_ptr<Waiter> waiter);

// The awaiter behind Delay, NextFrame, WaitUntil and friends.
class WaitAwaiter {
  public:
    explicit WaitAwaiter(std::shared_ptr<Waiter> waiter) : waiter_(std::move(waiter)) {}
    WaitAwaiter(WaitAwaiter&&) = default;
    WaitAwaiter& operator=(WaitAwaiter&&) = delete;
    ~WaitAwaiter() {
        if (waiter_) waiter_->handle = nullptr;
    }

    bool await_ready() const;
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        waiter_->handle = handle;
        waiter_->root = RootOf(handle);
        AddWaiter(waiter_);
    }
    void await_resume() const {
        if (waiter_->error) std::rethrow_exception(waiter_->error);
    }

  private:
    std::shared_ptr<Waiter> waiter_;
};

}  // namespace detail

// Waiting tasks are resumed in the Tasks phase of the frame (after component Updates and after
// the work posted with MainThread::Post). A wait that is already over does not suspend.

// Resumes once `milliseconds` of game time (Time::time(), scaled) have passed; 0 or less returns
// at once.
detail::WaitAwaiter Delay(double milliseconds);
// The same on Time::realtimeSinceStartup(), unaffected by the time scale.
detail::WaitAwaiter DelayRealtime(double milliseconds);
// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
// Checks `predicate` now and then once per frame; resumes when it is true. An exception from
// the predicate is thrown into the waiting task.
//
// This is also the contract for other subsystems that finish work elsewhere: a worker thread
// hands its result back with MainThread::Post, which sets a flag or a result that the predicate
// reads. Posted work runs just before the Tasks phase, so the task resumes in that same frame.
//     auto result = std::make_shared<std::optional<Reply>>();
//     Worker([result] { auto r = Fetch(); MainThread::Post([result, r] { *result = r; }); });
//     co_await WaitUntil([result] { return result->has_value(); });
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
// Resumes once `predicate` is false.
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace gh
