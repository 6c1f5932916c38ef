#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "escape/items/IGnitionPointItem.h"

namespace Orvo::EscapeFramework {

// Passes when the named item is held (or, by its setting, not held).
class ItemIGnitionPoint {
  public:
    std::string ItemName;
    Orvo::EscapeFramework::IGnitionPointItem IGnitionPointItem =
        Orvo::EscapeFramework::IGnitionPointItem::アイテムを持っている;

    static void Fields(gh::FieldSet<ItemIGnitionPoint>& f) {
        f("ItemName", &ItemIGnitionPoint::ItemName);
        f("IGnitionPointItem", &ItemIGnitionPoint::IGnitionPointItem);
    }
};

}  // namespace Orvo::EscapeFramework
