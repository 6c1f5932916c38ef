#pragma once
#include <string>
#include <utility>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

// One recipe: the two ingredients that combine into the item holding it, in either order.
class ItemCompostionInfo {
  public:
    ItemCompostionInfo() = default;
    ItemCompostionInfo(std::string itemA, std::string itemB)
        : itemA(std::move(itemA)), itemB(std::move(itemB)) {}

    const std::string& ItemA() const { return itemA; }
    const std::string& ItemB() const { return itemB; }

    bool JugSynthesizeable(const std::string& a, const std::string& b) const {
        return (a == itemA || a == itemB) && (b == itemA || b == itemB);
    }

    static void Fields(gh::FieldSet<ItemCompostionInfo>& f) {
        f("itemA", &ItemCompostionInfo::itemA);
        f("itemB", &ItemCompostionInfo::itemB);
    }

  private:
    std::string itemA;
    std::string itemB;
};

}  // namespace Orvo::EscapeFramework
