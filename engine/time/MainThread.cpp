/*
 * Hands functions from other threads to the frame loop through one mutex-guarded queue that Drain
 * empties.
 */
#include "engine/time/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/time/FrameLoop.h"

namespace gh {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    std::lock_guard lock(Mutex());
    Queue().push_back(std::move(fn));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(Mutex());
        // Take the whole queue so callbacks run without the lock: one that calls Post does not
        // deadlock, and its function waits for the next Drain.
        work.swap(Queue());
    }
    for (auto& fn : work) FrameLoop::Guard("main-thread callback", fn);
}

void MainThread::Reset() {
    std::lock_guard lock(Mutex());
    Queue().clear();
}

}  // namespace gh
