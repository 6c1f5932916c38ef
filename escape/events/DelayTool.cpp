/*
 * Each delay sits on a game object of its own, made by Tools(), and the coroutine started by Delay
 * destroys that object when it ends; Stop cancels the coroutine and destroys the object itself.
 */
#include "escape/events/DelayTool.h"

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/task/Awaitables.h"

GH_COMPONENT(Orvo::EscapeFramework::DelayTool, "DelayTool");

namespace Orvo::EscapeFramework {

DelayTool* DelayTool::Tools() { return gh::GameObject::Create("delayObject")->AddComponent<DelayTool>(); }

gh::TaskHandle DelayTool::Delay(float waitTime, std::function<void()> action) {
    running = gh::Run(_Delay(this, waitTime, std::move(action)), gameObject());
    return running;
}

void DelayTool::Stop(const gh::TaskHandle&) {
    running.Cancel();
    gh::Destroy(gameObject());
}

gh::Task<void> DelayTool::_Delay(gh::Ref<DelayTool> tool, float waitTime, std::function<void()> action) {
    // waitTime is in seconds and gh::Delay takes milliseconds, so 1.5 becomes 1500.0; zero or less
    // waits for the next frame instead.
    if (waitTime > 0)
        co_await gh::Delay(static_cast<double>(waitTime) * 1000.0);
    else
        co_await gh::NextFrame();
    // The object goes even when the action fails; the failure itself is logged by the task runner.
    struct DestroyOnExit {
        gh::Ref<DelayTool> tool;
        ~DestroyOnExit() {
            if (tool) gh::Destroy(tool->gameObject());
        }
    } guard{tool};
    action();
}

}  // namespace Orvo::EscapeFramework
