#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "escape/items/SelectItemState.h"

namespace Orvo::EscapeFramework {

// Passes when the item selected in the item window is (or, by its setting, is not) the named one.
class ItemSelectIGnitionPoint {
  public:
    std::string ItemName;
    Orvo::EscapeFramework::SelectItemState SelectItemState =
        Orvo::EscapeFramework::SelectItemState::アイテムが選択されている;

    static void Fields(gh::FieldSet<ItemSelectIGnitionPoint>& f) {
        f("ItemName", &ItemSelectIGnitionPoint::ItemName);
        f("SelectItemState", &ItemSelectIGnitionPoint::SelectItemState);
    }
};

}  // namespace Orvo::EscapeFramework
