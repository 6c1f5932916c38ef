#pragma once
#include <string>

#include "core/EscapeFrameworkCore.h"
#include "engine/core/Math.h"
#include "engine/object/Fields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "escape/items/IDraggedItem.h"

namespace Orvo::EscapeFramework {

// Something the player drags out of the item window onto the room: it follows the pointer, and
// when let go it offers its item to every drop target under the pointer, then springs back.
class ItemDragableView : public gh::Component,
                         public IView,
                         public IDraggedItem,
                         public gh::IBeginDragHandler,
                         public gh::IDragHandler,
                         public gh::IEndDragHandler,
                         public gh::IDropHandler {
  public:
    gh::UiEvent<> onBeginDrag;
    gh::UiEvent<> onEndDrag;

    void SetItemName(const std::string& name) { itemName = name; }
    const std::string& DraggedItemName() const override { return itemName; }

    void OnBeginDrag(gh::PointerEventData& eventData) override;
    void OnDrag(gh::PointerEventData& eventData) override;
    void OnDrop(gh::PointerEventData& eventData) override;
    void OnEndDrag(gh::PointerEventData& eventData) override;

    static void Fields(gh::FieldSet<ItemDragableView>& f) {
        f("onBeginDrag", &ItemDragableView::onBeginDrag);
        f("onEndDrag", &ItemDragableView::onEndDrag);
    }

  private:
    std::string itemName;
    gh::Vec3 dragStartPostion;
};

}  // namespace Orvo::EscapeFramework
