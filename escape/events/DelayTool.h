#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/task/Run.h"
#include "engine/task/Task.h"

namespace Orvo::EscapeFramework {

// Runs an action once after a delay, each on a scheduler object of its own in the current
// scene, so that a single-mode scene load drops every pending delay with its scene.
class DelayTool : public gh::Component {
  public:
    // Each access makes a new "delayObject" in the current scene and returns its tool.
    static DelayTool* Tools();

    // A wait of 0 (or less) still runs the action in a later frame, never within this call.
    gh::TaskHandle Delay(float waitTime, std::function<void()> action);
    // Ends the pending action by destroying the tool's object; the handle is not consulted.
    void Stop(const gh::TaskHandle& handle);

  private:
    static gh::Task<void> _Delay(gh::Ref<DelayTool> tool, float waitTime, std::function<void()> action);

    gh::TaskHandle running;
};

}  // namespace Orvo::EscapeFramework
