#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace gh {

enum class ProductType { Consumable, NonConsumable, Subscription };

template <>
struct EnumNames<ProductType> {
    static const std::vector<std::pair<const char*, ProductType>>& Get() {
        static const std::vector<std::pair<const char*, ProductType>> names = {
            {"Consumable", ProductType::Consumable},
            {"NonConsumable", ProductType::NonConsumable},
            {"Subscription", ProductType::Subscription},
        };
        return names;
    }
};

// One purchasable product as the store lists it.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string description;
    std::string priceText;  // localized by the store, shown as is ("¥120")
    // Set on a purchased product: the store's transaction and its receipt text.
    std::string transactionID;
    std::string receipt;
};

}  // namespace gh
