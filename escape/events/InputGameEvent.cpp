/*
 * Registers InputGameEvent as a component under that same name.
 */
#include "escape/events/InputGameEvent.h"

#include "engine/object/Registry.h"
#include "engine/ui/InputField.h"
#include "escape/events/GameEvent.h"

GH_COMPONENT(Orvo::EscapeFramework::InputGameEvent, "InputGameEvent");
