/*
 * Turns a drop on this component into an item name: OnDrop looks for an IDraggedItem on the
 * dragged object and hands its name to Drop, which emits it to the connected callbacks.
 */
#include "escape/items/ItemDropable.h"

#include "engine/object/Docs.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "escape/items/IDraggedItem.h"

GH_COMPONENT(Orvo::EscapeFramework::ItemDropable, "ItemDropable");
GH_DOCS({"ItemDropable",
         "A place in the room that items from the item window can be dropped on (see "
         "GameEvent.TargetItemName)."});

namespace Orvo::EscapeFramework {

void ItemDropable::OnDrop(gh::PointerEventData& eventData) {
    if (!eventData.pointerDrag) return;
    if (auto* item = eventData.pointerDrag->GetComponent<IDraggedItem>()) Drop(item->DraggedItemName());
}

}  // namespace Orvo::EscapeFramework
