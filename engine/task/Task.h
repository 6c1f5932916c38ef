#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

// GCC 12 destroys a temporary with a destructor twice when it sits inside a co_await expression
// (`co_await WaitUntil([p] {...})`, `co_await Fetch(url, callback)`). Build the awaiter or the task
// in a named local first, then co_await the local:
//     auto ready = gh::WaitUntil([op] { return op->isDone; });
//     co_await ready;
namespace gh {

template <class T = void>
class Task;

namespace detail {

// One chain of tasks started by Run or StartCoroutine: its binding decides whether it may go on.
struct TaskRoot;

// Counts the children of a WhenAll still running; the last one to finish resumes the parent.
struct WhenAllLatch {
    int remaining = 0;
    std::coroutine_handle<> parent;
};

// Called when the outermost frame of a chain finishes (logs an escaped exception).
void OnRootFinished(TaskRoot* root, const std::exception_ptr& error) noexcept;
// Resumes a suspended task unless its binding has ended, in which case the chain is ended instead.
void ResumeTask(std::coroutine_handle<> handle, TaskRoot* root);

struct PromiseBase {
    std::coroutine_handle<> continuation;
    WhenAllLatch* latch = nullptr;
    TaskRoot* root = nullptr;
    std::exception_ptr exception;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            PromiseBase& p = self.promise();
            // Symmetric transfer: the awaiting parent goes on in the same call, so it sees the
            // child's end in the frame the child ended.
            if (p.continuation) return p.continuation;
            if (p.latch) return --p.latch->remaining == 0 ? p.latch->parent : std::noop_coroutine();
            OnRootFinished(p.root, p.exception);
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
    void RethrowIfFailed() const {
        if (exception) std::rethrow_exception(exception);
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() {
        RethrowIfFailed();
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Take() { RethrowIfFailed(); }
};

// The chain a suspended coroutine belongs to; foreign coroutines belong to none.
template <class P>
TaskRoot* RootOf(std::coroutine_handle<P> handle) {
    if constexpr (std::derived_from<P, PromiseBase>)
        return handle.promise().root;
    else
        return nullptr;
}

// What an awaiter keeps to resume its task later from a callback on the frame-loop thread.
class Resumer {
  public:
    Resumer() = default;
    template <class P>
    explicit Resumer(std::coroutine_handle<P> handle) : handle_(handle), root_(RootOf(handle)) {}
    void operator()() const { ResumeTask(handle_, root_); }

  private:
    std::coroutine_handle<> handle_;
    TaskRoot* root_ = nullptr;
};

}  // namespace detail

// A coroutine that produces a T (or nothing). It is lazy: it starts when awaited, or when handed
// to Run / StartCoroutine, and then runs synchronously up to its first suspension. A Task owns
// its frame: destroying the Task destroys the frame, and with it any child task it awaits.
//
// Coroutine lambdas must not capture: the lambda object dies before the task runs. Pass what the
// task needs as parameters, and hold objects through Ref.
template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // True once the coroutine has run to its end (or failed).
    bool done() const { return handle_ && handle_.done(); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            child.promise().root = detail::RootOf(parent);
            return child;
        }
        T await_resume() { return child.promise().Take(); }
    };
    Awaiter operator co_await() const& { return {Checked()}; }
    Awaiter operator co_await() const&& { return {Checked()}; }

    // For the scheduler and WhenAll, which start and watch frames they own.
    Handle handle() const { return handle_; }

  private:
    friend struct detail::Promise<T>;
    explicit Task(Handle h) : handle_(h) {}
    Handle Checked() const {
        if (!handle_) throw std::logic_error("awaiting an empty Task");
        return handle_;
    }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> detail::Promise<void>::get_return_object() noexcept {
    return Task<void>(Task<void>::Handle::from_promise(*this));
}

}  // namespace gh
