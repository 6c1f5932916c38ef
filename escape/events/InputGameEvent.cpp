/*
 * Registers the text input event as a component and binds its members to field names, together
 * with those inherited from AEvent.
 */
#include "escape/events/InputGameEvent.h"

#include "engine/object/Registry.h"
#include "engine/ui/InputField.h"
#include "escape/events/GameEvent.h"

GH_COMPONENT(Orvo::EscapeFramework::InputGameEvent, "InputGameEvent");

namespace Orvo::EscapeFramework {

void InputGameEvent::Fields(gh::FieldSet<InputGameEvent>& f) {
    f.Inherit<AEvent>();
    // The string is the field's key and is independent of the member name beside it.
    f("targetInput", &InputGameEvent::targetInput);
    f("正解の言葉", &InputGameEvent::正解の言葉);
    f("正解時に実行するEvent", &InputGameEvent::正解時に実行するEvent);
    f("不正解時に実行するEvent", &InputGameEvent::不正解時に実行するEvent);
    f("EventToken", &InputGameEvent::EventToken);
}

}  // namespace Orvo::EscapeFramework
