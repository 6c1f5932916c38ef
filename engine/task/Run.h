#pragma once
#include <memory>

#include "engine/task/Task.h"

namespace gh {

class Object;

// Observes a task started with Run; lets its starter end it early.
class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskRoot> root) : root_(std::move(root)) {}

    // False once the task has finished, failed, or been ended.
    bool IsRunning() const;
    // Ends the task: its frames are destroyed and it is never resumed again. From inside the
    // task itself this takes effect at its next suspension.
    void Cancel();

  private:
    std::weak_ptr<detail::TaskRoot> root_;
};

// Starts `task` now (it runs up to its first suspension) and keeps it going to its end.
TaskHandle Run(Task<void> task);
// The same, but the task ends (never resumed again) once `owner` is destroyed. A null owner
// binds to nothing.
TaskHandle Run(Task<void> task, Object* owner);

// Running tasks, for tests and the debug panel.
size_t RunningTaskCount();

}  // namespace gh
