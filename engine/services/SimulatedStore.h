#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/services/Store.h"

namespace gh {

// What the simulated store does with a purchase.
enum class PurchaseOutcome { Complete, Fail, Defer };

template <>
struct EnumNames<PurchaseOutcome> {
    static const std::vector<std::pair<const char*, PurchaseOutcome>>& Get() {
        static const std::vector<std::pair<const char*, PurchaseOutcome>> names = {
            {"complete", PurchaseOutcome::Complete},
            {"fail", PurchaseOutcome::Fail},
            {"defer", PurchaseOutcome::Defer},
        };
        return names;
    }
};

// The store on a desktop. Products and the default behaviour come from settings/store.json:
//   {"outcome": "complete", "failureReason": "PaymentDeclined", "delaySeconds": 0.5,
//    "redeliveryWindowDays": 30,
//    "products": [{"id": ..., "type": "Consumable", "title": ..., "description": ..., "price": ...}]}
// The debug panel and play scripts change the outcome while the game runs (SetOutcome).
// Like a platform store it keeps every paid purchase until the game confirms it, across runs (in
// kTransactionsFile of the data folder), and hands the unconfirmed ones over again at every
// initialization. A file that cannot be read is moved aside under a name with the time, never
// overwritten. The redelivery window is the one a platform store gives the game (this store never
// loses a confirmation); kDefaultRedeliveryWindowDays when the settings leave it out.
class SimulatedStore : public Store {
  public:
    static constexpr const char* kSettingsFile = "settings/store.json";
    static constexpr const char* kTransactionsFile = "simulated-store.json";
    static constexpr double kDefaultRedeliveryWindowDays = 30;
    static constexpr double kMaxRedeliveryWindowDays = 3650;

    static SimulatedStore& Instance();

    void Initialize(StoreListener* listener) override;
    bool IsInitialized() const override { return initialized_; }
    const std::vector<Product>& products() const override { return products_; }
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void RestorePurchases() override;
    void ConfirmPendingPurchase(const Product& product) override;
    double RedeliveryWindowSeconds() const override { return redeliveryWindowDays_ * 86400; }
    bool MayHoldUnconfirmed(const std::string& transactionID) const override;

    // Paid purchases not yet confirmed, oldest first.
    const std::vector<Product>& unconfirmed() const { return unconfirmed_; }

    // Overrides the settings' outcome until Reset.
    void SetOutcome(PurchaseOutcome outcome) { outcomeOverride_ = outcome; }
    PurchaseOutcome outcome() const { return outcomeOverride_.value_or(settingsOutcome_); }
    bool purchasePending() const { return pending_.has_value(); }

    void Reset();

  private:
    void LoadSettings();
    void LoadTransactions();
    void SaveTransactions();
    void Deliver(double delay, const Product& product);
    // Delivers to the listener unless it has gone (its object destroyed, or replaced).
    template <class Fn>
    void Reply(double delay, Fn fn);

    StoreListener* listener_ = nullptr;
    Ref<Object> listenerLife_;  // set when the listener is an engine object
    unsigned listenerGeneration_ = 0;
    bool initialized_ = false;
    std::vector<Product> products_;
    PurchaseOutcome settingsOutcome_ = PurchaseOutcome::Complete;
    std::optional<PurchaseOutcome> outcomeOverride_;
    std::string failureReason_ = "PaymentDeclined";
    double delaySeconds_ = 0.5;
    double redeliveryWindowDays_ = kDefaultRedeliveryWindowDays;
    std::optional<std::string> pending_;  // product id of the purchase in flight
    std::vector<Product> unconfirmed_;
    // A damaged copy of the transactions file lies aside: it may hold unconfirmed purchases.
    bool damagedCopyAside_ = false;
    // The damaged file could not be moved aside: it is left untouched and nothing is sold.
    bool blocked_ = false;
};

}  // namespace gh
