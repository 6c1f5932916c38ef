#pragma once
#include <functional>

#include "core/EscapeFrameworkCore.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "escape/items/IItemDataVO.h"

namespace Orvo::EscapeFramework {

// One cell of the item window: the item's picture and the selection mark. A press selects the
// item; pressing the selected item again uses it (through the item-selection use case).
class ItemColumnView : public gh::Component, public IView {
  public:
    gh::Ref<gh::Image> itemImage;
    gh::Ref<gh::Image> selectImage;

    const IItemDataVO* ItemSpriteVO() const { return itemSpriteVO; }
    // The cell's button (added when the object has none).
    gh::Button* Button();

    // `itemSelectAction` runs first on every press (the window clears all marks with it).
    void Initialize(const IItemDataVO* item, std::function<void()> itemSelectAction);
    void SetSelect();
    void DisSelectDisplay();
    bool IsSelectDisplayed() const;

    static void Fields(gh::FieldSet<ItemColumnView>& f) {
        f("itemImage", &ItemColumnView::itemImage);
        f("selectImage", &ItemColumnView::selectImage);
    }

  private:
    void ShowSelect(bool shown);

    // A catalogue entry: the catalogue outlives every cell.
    const IItemDataVO* itemSpriteVO = nullptr;
    std::function<void()> itemSelectAction;
};

}  // namespace Orvo::EscapeFramework
