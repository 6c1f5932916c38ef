#pragma once
#include <string>

#include "engine/object/Fields.h"
#include "engine/services/Product.h"

// One product the purchase listener asks the stores for. Its identifier is the same at both
// stores and ends in "." and a number: the diamonds it grants and what it adds to the purchased
// total.
struct IAPItem {
    gh::ProductType ProductType = gh::ProductType::Consumable;
    std::string ItemID;

    static void Fields(gh::FieldSet<IAPItem>& f) {
        f("ProductType", &IAPItem::ProductType);
        f("ItemID", &IAPItem::ItemID);
    }
};
