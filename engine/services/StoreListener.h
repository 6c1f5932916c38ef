#pragma once
#include <string>
#include <vector>

#include "engine/services/Product.h"

namespace gh {

// What a listener did with a completed purchase. A pending purchase stays with the store, which
// hands it over again at the next initialization, until it is confirmed (ConfirmPendingPurchase).
enum class PurchaseProcessingResult { Complete, Pending };

// Receives the store's answers, always later on the frame loop, never inside the call that asked.
// A listener that is also a component stops receiving once its object is destroyed.
class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(const std::vector<Product>& products) { (void)products; }
    virtual void OnInitializeFailed(const std::string& reason) { (void)reason; }
    // A paid purchase, also one left unconfirmed by an earlier run. The default hears it through
    // OnPurchaseComplete and confirms it at once.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) {
        OnPurchaseComplete(product);
        return PurchaseProcessingResult::Complete;
    }
    virtual void OnPurchaseComplete(const Product& product) { (void)product; }
    virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
    // The purchase waits for someone's approval (a parent's, a bank's); it may finish much later.
    virtual void OnPurchaseDeferred(const Product& product) { (void)product; }
    virtual void OnRestoreFinished(bool success) { (void)success; }
};

}  // namespace gh
