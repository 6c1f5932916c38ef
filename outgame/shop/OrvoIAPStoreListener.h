#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/rx/Subject.h"
#include "engine/services/StoreListener.h"
#include "outgame/shop/IAPItem.h"
#include "outgame/shop/IOrvoIAPStoreListener.h"

// The game's side of the platform stores, on the lasting controller object: initializes them
// once, starts purchases one at a time and hands completed ones to whoever listens.
//
// Money taken must become diamonds exactly once. A completed purchase is therefore confirmed to
// the store only after its grant is saved, and granted here when no shop screen did it (the player
// left the shop, or the game stopped between payment and grant and the store hands the purchase
// over again at the next start). Each grant step is written together with its mark in
// GRANT_LEDGER_KEY (by transaction, with the time the store last handed it over), so a purchase
// the store hands over twice is granted once. A mark is dropped once the store can no longer hand
// its purchase over: confirmed, and older than the store's redelivery window.
//
// A ledger that cannot be read is kept aside (DamagedRecords) and left as it is, for someone to
// mend: until then a purchase handed over again that it does not know of is not granted but left
// unconfirmed, since the ledger may hold it. A purchase made in this run is granted as ever, its
// marks kept under INTERIM_LEDGER_KEY, which joins the ledger once that reads again.
class OrvoIAPStoreListener : public gh::Component, public IOrvoIAPStoreListener, public gh::StoreListener {
  public:
    static constexpr const char* GRANT_LEDGER_KEY = "OrvoIAPGrantLedger";
    static constexpr const char* INTERIM_LEDGER_KEY = "OrvoIAPGrantLedgerWhileDamaged";
    static constexpr const char* DEVELOPER_PAYLOAD = "developerPayload";

    std::vector<IAPItem> moneyItemIds;

    const std::vector<IAPItem>& MoneyItems() const { return moneyItemIds; }
    const std::vector<IAPItem>& IAPItems() const { return moneyItemIds; }

    std::vector<gh::Product> StoreProducts() const override;
    bool IsInitialized() const override { return isInitialized; }
    void Purchase(const std::string& productID) override;
    gh::rx::Observable<gh::Product> PurchasedProduct() const override {
        return purchasedProduct.AsObservable();
    }
    bool IsMoneyItem(const gh::Product& product) const override;
    gh::rx::Observable<gh::rx::Unit> PurchasedError() const { return purchasedError.AsObservable(); }

    void RestoreButtonClick();
    void InitializeIAP();

    // Adds the purchase's amount to the purchased total and, for a diamond pack, to the
    // diamonds, unless this transaction was granted before. True once the grant is on disk;
    // false when it is not granted now (and must stay unconfirmed).
    bool GrantPurchase(const gh::Product& product);
    // The amount an identifier grants: its last "."-separated part as a decimal number.
    static std::optional<int32_t> PurchaseAmount(const std::string& productID);

    void Start() override;

    void OnInitialized(const std::vector<gh::Product>& products) override;
    void OnInitializeFailed(const std::string& reason) override;
    gh::PurchaseProcessingResult ProcessPurchase(const gh::Product& product) override;
    void OnPurchaseFailed(const gh::Product& product, const std::string& reason) override;
    void OnPurchaseDeferred(const gh::Product& product) override;
    void OnRestoreFinished(bool success) override;

    static void Fields(gh::FieldSet<OrvoIAPStoreListener>& f) {
        f("moneyItemIds", &OrvoIAPStoreListener::moneyItemIds);
    }

  private:
    bool IsConfigured(const std::string& productID) const;

    bool isInitialized = false;
    bool purchaseInProgress = false;
    std::string purchasingID;      // the product of the purchase in progress
    std::string freshTransaction;  // the last purchase this run started, once the store answered
    gh::rx::Subject<gh::Product> purchasedProduct;
    gh::rx::Subject<gh::rx::Unit> purchasedError;
};
