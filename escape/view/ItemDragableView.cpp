/*
 * Moves an item with the pointer and offers it where it is let go. OnDrop passes the item's name
 * to the targets a raycast finds, and OnEndDrag puts the object back whether or not one of them
 * took it.
 */
#include "escape/view/ItemDragableView.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/ui/Raycast.h"
#include "escape/items/ItemDropable.h"

GH_COMPONENT(Orvo::EscapeFramework::ItemDragableView, "ItemDragableView");

namespace Orvo::EscapeFramework {

void ItemDragableView::OnBeginDrag(gh::PointerEventData&) {
    // Must be stored before OnDrag first moves the object, as OnEndDrag returns to it.
    dragStartPostion = transform()->position();
    onBeginDrag.Invoke();
}

void ItemDragableView::OnDrag(gh::PointerEventData& eventData) {
    transform()->SetPosition({eventData.position.x, eventData.position.y, 0});
}

void ItemDragableView::OnDrop(gh::PointerEventData& eventData) {
    gh::Log::Info("OnDrop");
    // A target made of several graphics is offered the item once.
    std::vector<gh::GameObject*> offered;
    for (const gh::RaycastResult& hit : gh::Raycast(eventData.position)) {
        if (!hit.gameObject || std::find(offered.begin(), offered.end(), hit.gameObject) != offered.end())
            continue;
        // Remembered even when the object takes no items: for hits A, B, A the second A is skipped
        // either way.
        offered.push_back(hit.gameObject);
        if (auto* droppable = hit.gameObject->GetComponent<ItemDropable>()) droppable->Drop(itemName);
    }
}

void ItemDragableView::OnEndDrag(gh::PointerEventData&) {
    transform()->SetPosition(dragStartPostion);
    onEndDrag.Invoke();
}

}  // namespace Orvo::EscapeFramework
