#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/task/Task.h"

namespace gh {

namespace detail {

// Starts every child at once (each runs to its first suspension, in order) and resumes the
// awaiting task when the last one ends. Destroying the awaiting frame destroys the children.
template <class T>
class WhenAllAwaiter {
  public:
    explicit WhenAllAwaiter(std::vector<Task<T>> tasks) : tasks_(std::move(tasks)) {}
    WhenAllAwaiter(WhenAllAwaiter&&) = default;
    WhenAllAwaiter& operator=(WhenAllAwaiter&&) = delete;

    bool await_ready() const noexcept { return tasks_.empty(); }

    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) {
        // One extra count keeps children that end during the start from resuming the parent.
        latch_.remaining = static_cast<int>(tasks_.size()) + 1;
        latch_.parent = parent;
        TaskRoot* root = RootOf(parent);
        for (auto& task : tasks_) {
            auto h = task.handle();
            if (!h || h.done()) {
                --latch_.remaining;
                continue;
            }
            h.promise().latch = &latch_;
            h.promise().root = root;
            h.resume();
        }
        return --latch_.remaining != 0;
    }

    // Every child has ended here; the first failure, in argument order, is rethrown.
    auto await_resume() {
        for (auto& task : tasks_)
            if (task.valid()) task.handle().promise().RethrowIfFailed();
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            std::vector<T> values;
            values.reserve(tasks_.size());
            for (auto& task : tasks_) {
                if (!task.valid()) throw std::logic_error("WhenAll of an empty Task");
                values.push_back(task.handle().promise().Take());
            }
            return values;
        }
    }

  private:
    std::vector<Task<T>> tasks_;
    WhenAllLatch latch_;
};

}  // namespace detail

// co_await WhenAll(std::move(tasks)): runs the tasks side by side; gives their values in order
// (nothing for Task<void>).
template <class T>
detail::WhenAllAwaiter<T> WhenAll(std::vector<Task<T>> tasks) {
    return detail::WhenAllAwaiter<T>(std::move(tasks));
}

// co_await WhenAll(A(), B(), C()) for tasks without a value.
template <std::same_as<Task<void>>... Ts>
detail::WhenAllAwaiter<void> WhenAll(Ts... tasks) {
    std::vector<Task<void>> list;
    list.reserve(sizeof...(Ts));
    (list.push_back(std::move(tasks)), ...);
    return detail::WhenAllAwaiter<void>(std::move(list));
}

}  // namespace gh
