/*
 * Turns a pointer drop into a Drop call with the dragged item's name; a drop event without a
 * dragged object does nothing.
 */
#include "escape/items/ItemDropable.h"

#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "escape/items/IDraggedItem.h"

GH_COMPONENT(Orvo::EscapeFramework::ItemDropable, "ItemDropable");

namespace Orvo::EscapeFramework {

void ItemDropable::OnDrop(gh::PointerEventData& eventData) {
    if (!eventData.pointerDrag) return;
    if (auto* item = eventData.pointerDrag->GetComponent<IDraggedItem>()) Drop(item->DraggedItemName());
}

}  // namespace Orvo::EscapeFramework
