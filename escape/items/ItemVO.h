/*
 * Wraps the name of one held item. The name is its whole state, so two copies of an item differ
 * only by their place in a list.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/object/Fields.h"
#include "escape/items/IItemVO.h"

namespace Orvo::EscapeFramework {

// One held item of the progress record.
class ItemVO : public IItemVO {
  public:
    ItemVO() = default;
    explicit ItemVO(std::string itemName) : itemName(std::move(itemName)) {}

    const std::string& ItemName() const override { return itemName; }

    static void Fields(gh::FieldSet<ItemVO>& f) { f("itemName", &ItemVO::itemName); }

  private:
    std::string itemName;
};

}  // namespace Orvo::EscapeFramework
