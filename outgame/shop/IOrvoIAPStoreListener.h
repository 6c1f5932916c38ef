/*
 * Lets shop code list products and start purchases without knowing the store class; Purchase
 * returns nothing, so a completed purchase is announced through PurchasedProduct.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/services/Product.h"

class IOrvoIAPStoreListener {
  public:
    virtual ~IOrvoIAPStoreListener() = default;
    virtual std::vector<gh::Product> StoreProducts() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Purchase(const std::string& productID) = 0;
    virtual gh::rx::Observable<gh::Product> PurchasedProduct() const = 0;
    virtual bool IsMoneyItem(const gh::Product& product) const = 0;
};
