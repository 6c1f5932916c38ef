/*
 * Runs one cell of the item window. Initialize ties the cell to an item and its button to
 * SetSelect, which lets the window clear its marks, sets this cell's own and passes the item's
 * name to the room's controller.
 */
#include "escape/view/ItemColumnView.h"

#include "engine/object/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "escape/controller/EscapeGameController.h"
#include "escape/view/ItemDragableView.h"

GH_COMPONENT(Orvo::EscapeFramework::ItemColumnView, "ItemColumnView");

namespace Orvo::EscapeFramework {

gh::Button* ItemColumnView::Button() {
    auto* button = GetComponent<gh::Button>();
    return button ? button : gameObject()->AddComponent<gh::Button>();
}

void ItemColumnView::Initialize(const IItemDataVO* item, std::function<void()> action) {
    itemSelectAction = std::move(action);
    gh::Button* button = Button();
    // Without this, a second Initialize would add a second listener and one press would select
    // twice.
    button->onClick.RemoveAllListeners();
    itemSpriteVO = item;
    if (item && itemImage) itemImage->sprite = item->Sprite();
    // The picture can be dragged onto the room's drop targets as this item.
    if (item)
        for (auto* draggable : gameObject()->GetComponentsInChildren<ItemDragableView>())
            draggable->SetItemName(item->ItemName());
    ShowSelect(false);
    // The listener tests this reference at press time, so it does nothing once the cell is gone.
    gh::Ref<ItemColumnView> self = this;
    button->onClick.AddListener([self] {
        if (self) self->SetSelect();
    });
}

void ItemColumnView::SetSelect() {
    // This has to come before the mark is set: the window's action clears the marks of all its
    // cells, this one included.
    if (itemSelectAction) itemSelectAction();
    ShowSelect(true);
    if (!itemSpriteVO) return;
    if (auto* controller = ViewExtensions::GetController<EscapeGameController>(this))
        controller->SelectItem(itemSpriteVO->ItemName());
}

void ItemColumnView::DisSelectDisplay() { ShowSelect(false); }

bool ItemColumnView::IsSelectDisplayed() const {
    return selectImage && selectImage->gameObject()->activeSelf();
}

void ItemColumnView::ShowSelect(bool shown) {
    if (selectImage) selectImage->gameObject()->SetActive(shown);
}

}  // namespace Orvo::EscapeFramework
