#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Product.h"
#include "engine/services/StoreListener.h"

namespace gh {

// In-app purchases. A desktop has no store, so the one in use is the simulated store; the
// interface is what a real store would offer.
class Store {
  public:
    virtual ~Store() = default;
    static Store& Get();

    // Reads the product list and reports to `listener` (OnInitialized or OnInitializeFailed).
    // The listener stays in place for every later answer; a second call replaces it.
    virtual void Initialize(StoreListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<Product>& products() const = 0;
    virtual const Product* FindProduct(std::string_view id) const = 0;

    // Answers with ProcessPurchase, OnPurchaseFailed or OnPurchaseDeferred.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Ends a purchase that ProcessPurchase left pending (by its transaction); until then the
    // store delivers it again at every initialization.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    // Answers with OnRestoreFinished.
    virtual void RestorePurchases() = 0;

    // How long after a purchase was confirmed the store may still hand it over again (when it
    // lost the confirmation): what a game knows of its grants must be kept at least this long.
    virtual double RedeliveryWindowSeconds() const = 0;
    // Whether the store may still hand the transaction over, beyond that window: it holds the
    // purchase unconfirmed, or it cannot tell (before initialization, or its own record of
    // purchases was damaged).
    virtual bool MayHoldUnconfirmed(const std::string& transactionID) const = 0;
};

}  // namespace gh
