/*
 * Once the component starts, a DelayTool waits delayTime seconds and then activates the target,
 * provided that both this component and the target still exist.
 */
#include "escape/events/DelaySetactive.h"

#include "engine/object/Registry.h"
#include "escape/events/DelayTool.h"

GH_COMPONENT(Orvo::EscapeFramework::DelaySetactive, "DelaySetactive");

namespace Orvo::EscapeFramework {

void DelaySetactive::Start() {
    gh::Ref<DelaySetactive> self = this;
    DelayTool::Tools()->Delay(delayTime, [self] {
        if (self) self->Exec();
    });
}

void DelaySetactive::Exec() {
    if (target) target->SetActive(true);
}

}  // namespace Orvo::EscapeFramework
