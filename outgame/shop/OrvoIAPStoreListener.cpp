#include "outgame/shop/OrvoIAPStoreListener.h"

#include <algorithm>
#include <charconv>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/services/Store.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameController.h"

GH_COMPONENT(OrvoIAPStoreListener, "OrvoIAPStoreListener");

namespace {

// Transaction → how far its grant got: 1 the purchased total, 2 the diamonds as well.
constexpr int kTotalAdded = 1;
constexpr int kGranted = 2;

gh::Json ReadLedger() {
    const std::string text = gh::Prefs::GetString(OrvoIAPStoreListener::GRANT_LEDGER_KEY, "{}");
    gh::Json ledger = gh::ParseJson(text, nullptr, false);
    if (ledger.is_object()) return ledger;
    gh::Log::Error(std::string("The purchase grant ledger could not be read: ") + text);
    return gh::Json::object();
}

// Written with the next save, which is the grant step's own.
void WriteLedger(const gh::Json& ledger) {
    gh::Prefs::SetString(OrvoIAPStoreListener::GRANT_LEDGER_KEY, ledger.dump());
}

}  // namespace

void OrvoIAPStoreListener::Start() { InitializeIAP(); }

void OrvoIAPStoreListener::InitializeIAP() { gh::Store::Get().Initialize(this); }

bool OrvoIAPStoreListener::IsConfigured(const std::string& productID) const {
    return std::any_of(moneyItemIds.begin(), moneyItemIds.end(),
                       [&](const IAPItem& item) { return item.ItemID == productID; });
}

std::vector<gh::Product> OrvoIAPStoreListener::StoreProducts() const {
    std::vector<gh::Product> products;
    if (!isInitialized) return products;
    for (const gh::Product& p : gh::Store::Get().products())
        if (IsConfigured(p.id)) products.push_back(p);
    return products;
}

bool OrvoIAPStoreListener::IsMoneyItem(const gh::Product& product) const {
    return std::any_of(MoneyItems().begin(), MoneyItems().end(),
                       [&](const IAPItem& item) { return item.ItemID == product.id; });
}

void OrvoIAPStoreListener::Purchase(const std::string& productID) {
    if (purchaseInProgress) {
        gh::Log::Info("Please wait, purchase in progress");
        purchasedError.OnNext();
        return;
    }
    if (!isInitialized) {
        gh::Log::Error("Purchasing is not initialized");
        purchasedError.OnNext();
        return;
    }
    if (!IsConfigured(productID) || !gh::Store::Get().FindProduct(productID)) {
        gh::Log::Error("No product has id " + productID);
        purchasedError.OnNext();
        return;
    }
    purchaseInProgress = true;
    gh::Store::Get().InitiatePurchase(productID);
}

void OrvoIAPStoreListener::RestoreButtonClick() { gh::Store::Get().RestorePurchases(); }

std::optional<int32_t> OrvoIAPStoreListener::PurchaseAmount(const std::string& productID) {
    const auto dot = productID.rfind('.');
    const std::string_view last =
        dot == std::string::npos ? std::string_view(productID) : std::string_view(productID).substr(dot + 1);
    int32_t amount = 0;
    auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), amount);
    if (last.empty() || error != std::errc{} || end != last.data() + last.size()) return std::nullopt;
    return amount;
}

bool OrvoIAPStoreListener::GrantPurchase(const gh::Product& product) {
    const std::optional<int32_t> amount = PurchaseAmount(product.id);
    if (!amount) {
        // Kept unconfirmed: the store hands it over again to a version that can read it.
        gh::Log::Error("The purchased product's identifier does not end in a number: " + product.id);
        return false;
    }
    auto* escapeOut = gh::FindFirst<WVRNEscapeOut::EscapeOutController>();
    auto* outGame = gh::FindFirst<Orvo::OuteGame::OutGameController>();
    if (!escapeOut || !outGame) {
        gh::Log::Error("No out-game controllers to grant the purchase of " + product.id);
        return false;
    }
    const std::string& transaction = product.transactionID;
    gh::Json ledger = ReadLedger();
    const int step = transaction.empty() ? 0 : ledger.value(transaction, 0);
    if (step < kTotalAdded) {
        if (!transaction.empty()) ledger[transaction] = kTotalAdded;
        WriteLedger(ledger);
        escapeOut->AddPurchasedMoney(*amount);
    }
    if (step < kGranted) {
        if (!transaction.empty()) ledger[transaction] = kGranted;
        WriteLedger(ledger);
        if (IsMoneyItem(product)) outGame->AddMoney(*amount);
    }
    return gh::Prefs::Save();
}

void OrvoIAPStoreListener::OnInitialized(const std::vector<gh::Product>& products) {
    isInitialized = true;
    for (const IAPItem& item : IAPItems())
        if (std::none_of(products.begin(), products.end(),
                         [&](const gh::Product& p) { return p.id == item.ItemID; }))
            gh::Log::Warning("The store does not sell " + item.ItemID);
    for (const gh::Product& p : StoreProducts()) gh::Log::Info(p.title);
}

void OrvoIAPStoreListener::OnInitializeFailed(const std::string& reason) {
    gh::Log::Error("課金処理初期化失敗:" + reason);
}

gh::PurchaseProcessingResult OrvoIAPStoreListener::ProcessPurchase(const gh::Product& product) {
    purchaseInProgress = false;
    purchasedProduct.OnNext(product);
    // The shop grants it when it is open; otherwise (or if it could not) it is granted here.
    // The ledger keeps its mark after the confirmation: a store that hands the purchase over once
    // more (its own confirmation lost) still finds it granted.
    if (GrantPurchase(product)) gh::Store::Get().ConfirmPendingPurchase(product);
    return gh::PurchaseProcessingResult::Pending;
}

void OrvoIAPStoreListener::OnPurchaseFailed(const gh::Product& product, const std::string& reason) {
    (void)product;
    gh::Log::Error("購入失敗:" + reason);
    purchasedError.OnNext();
    purchaseInProgress = false;
}

void OrvoIAPStoreListener::OnPurchaseDeferred(const gh::Product& product) {
    gh::Log::Info("Purchase deferred: " + product.id);
}

void OrvoIAPStoreListener::OnRestoreFinished(bool success) {
    gh::Log::Info(std::string("Transactions restored.") + (success ? "True" : "False"));
}
