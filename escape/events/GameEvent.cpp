#include "escape/events/GameEvent.h"

#include "engine/object/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "escape/items/ItemDropable.h"

GH_COMPONENT(Orvo::EscapeFramework::GameEvent, "GameEvent");

namespace Orvo::EscapeFramework {

ItemDropable* GameEvent::DropableView() const { return GetComponent<ItemDropable>(); }

void GameEvent::Awake() {
    AEvent::Awake();
    // The event's own reactions show the press; the button stays plain.
    Button()->transition = gh::Transition::None;
}

}  // namespace Orvo::EscapeFramework
