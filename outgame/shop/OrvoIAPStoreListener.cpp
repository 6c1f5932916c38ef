#include "outgame/shop/OrvoIAPStoreListener.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>

#include "engine/core/DeviceClock.h"
#include "engine/core/Excerpt.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/io/DamagedRecords.h"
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
// A damaged ledger is logged with this much of its text.
constexpr size_t kLoggedTextBytes = 200;

// What the ledger knows of one transaction: its grant step and when the store last handed it
// over (seconds since 1970). Stored as {"step": 2, "time": 1767225600}; earlier versions stored
// the step alone, which reads as handed over now.
struct Mark {
    int step = 0;
    double time = 0;
};

struct Ledger {
    std::map<std::string, Mark> marks;
    bool damaged = false;         // GRANT_LEDGER_KEY cannot be read: it may hold anything
    bool interimDamaged = false;  // nor can the marks kept while it was damaged
};

double Now() { return gh::DeviceClock::NowUtcSeconds(); }

// One stored ledger text into `marks`; false when it is not a ledger (nothing is added then).
bool ParseLedger(const std::string& text, std::map<std::string, Mark>& marks) {
    gh::Json ledger = gh::ParseJson(text, nullptr, false);
    if (!ledger.is_object()) return false;
    std::map<std::string, Mark> read;
    const double now = Now();
    for (const auto& [transaction, entry] : ledger.items()) {
        const gh::Json* step = &entry;
        Mark mark{0, now};
        if (entry.is_object()) {
            step = entry.contains("step") ? &entry["step"] : nullptr;
            if (entry.contains("time")) {
                const gh::Json& time = entry["time"];
                if (!time.is_number()) return false;
                mark.time = time.get<double>();
                if (!(mark.time >= 0 && mark.time < 1e11)) return false;
            }
        }
        if (!step || !step->is_number_integer()) return false;
        const std::int64_t value = step->get<std::int64_t>();
        if (value != kTotalAdded && value != kGranted) return false;
        mark.step = static_cast<int>(value);
        read[transaction] = mark;
    }
    // A transaction in two texts keeps the further step and the later time.
    for (const auto& [transaction, mark] : read) {
        Mark& known = marks[transaction];
        known.step = std::max(known.step, mark.step);
        known.time = std::max(known.time, mark.time);
    }
    return true;
}

// Reads the text under `key` into `marks`. One that cannot be read is kept aside (once) and
// logged, and stays where it is until someone mends it: false then.
bool ReadPart(const char* key, std::map<std::string, Mark>& marks) {
    if (!gh::Prefs::HasKey(key)) return true;
    const std::string text = gh::Prefs::GetString(key);
    if (ParseLedger(text, marks)) return true;
    const std::string keptAs = gh::DamagedRecords::Keep(key, text);
    gh::Log::Error("The purchase grant ledger " + std::string(key) +
                   " could not be read; it is kept under \"" + keptAs +
                   "\" and left as it is until mended: " + gh::Excerpt(text, kLoggedTextBytes));
    return false;
}

Ledger ReadLedger() {
    Ledger ledger;
    ledger.damaged = !ReadPart(OrvoIAPStoreListener::GRANT_LEDGER_KEY, ledger.marks);
    ledger.interimDamaged = !ReadPart(OrvoIAPStoreListener::INTERIM_LEDGER_KEY, ledger.marks);
    return ledger;
}

// Written with the next save, which is the grant step's own. A readable ledger takes every mark
// (the interim ones join it); a damaged one is left for mending and the marks go to the interim
// key. Marks the store can no longer hand over (confirmed, and older than its redelivery window)
// are dropped, so the ledger does not grow without end.
void WriteLedger(Ledger& ledger) {
    const gh::Store& store = gh::Store::Get();
    const double oldest = Now() - store.RedeliveryWindowSeconds();
    std::erase_if(ledger.marks, [&](const auto& entry) {
        return entry.second.time < oldest && !store.MayHoldUnconfirmed(entry.first);
    });
    gh::Json out = gh::Json::object();
    for (const auto& [transaction, mark] : ledger.marks)
        out[transaction] = {{"step", mark.step}, {"time", static_cast<std::int64_t>(mark.time)}};
    if (ledger.damaged) {
        gh::Prefs::SetString(OrvoIAPStoreListener::INTERIM_LEDGER_KEY, out.dump());
    } else {
        gh::Prefs::SetString(OrvoIAPStoreListener::GRANT_LEDGER_KEY, out.dump());
        gh::Prefs::DeleteKey(OrvoIAPStoreListener::INTERIM_LEDGER_KEY);
    }
}

}  // namespace

void OrvoIAPStoreListener::Start() {
    ReadLedger();  // a damaged ledger is kept aside and told at once, not at the first purchase
    InitializeIAP();
}

void OrvoIAPStoreListener::InitializeIAP() { gh::Store::Get().Initialize(this); }

bool OrvoIAPStoreListener::IsConfigured(const std::string& productID) const {
    return std::any_of(moneyItemIds.begin(), moneyItemIds.end(),
                       [&](const IAPItem& item) { return item.ItemID == productID; });
}

std::vector<gh::Product> OrvoIAPStoreListener::StoreProducts() const {
    std::vector<gh::Product> products;
    // The list is empty until OnInitialized has run; after that it holds the store's products that
    // are also configured here.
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
    purchasingID = productID;
    gh::Store::Get().InitiatePurchase(productID);
}

void OrvoIAPStoreListener::RestoreButtonClick() { gh::Store::Get().RestorePurchases(); }

// For "diamond.120" the part after the last dot is "120", which gives 120. "diamond.12a" stops at
// the letter before the end, "diamond." leaves nothing to read, and a number too large for 32 bits
// reports an error; these give no amount. An identifier without a dot is read whole.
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
    if (transaction.empty()) {  // nothing to mark it by
        escapeOut->AddPurchasedMoney(*amount);
        if (IsMoneyItem(product)) outGame->AddMoney(*amount);
        return gh::Prefs::Save();
    }
    Ledger ledger = ReadLedger();
    auto known = ledger.marks.find(transaction);
    // A damaged ledger may hold any purchase made before this one; only what this run marked
    // since, or bought just now, is known.
    const bool unknown = ledger.damaged && known == ledger.marks.end() && transaction != freshTransaction;
    if (ledger.interimDamaged || unknown) {
        gh::Log::Error("The purchase of " + product.id + " (transaction " + transaction +
                       ") is not granted now: the purchase grant ledger cannot be read and may hold it "
                       "already. It stays unconfirmed with the store, which hands it over again at every "
                       "start; once the ledger is mended it is granted if it was not before.");
        return false;
    }
    Mark mark = known != ledger.marks.end() ? known->second : Mark{};
    mark.time = Now();  // handed over now: the redelivery window starts again
    if (mark.step < kTotalAdded) {
        mark.step = kTotalAdded;
        ledger.marks[transaction] = mark;
        WriteLedger(ledger);
        escapeOut->AddPurchasedMoney(*amount);
    }
    if (mark.step < kGranted) {
        mark.step = kGranted;
        ledger.marks[transaction] = mark;
        WriteLedger(ledger);
        if (IsMoneyItem(product)) outGame->AddMoney(*amount);
    } else {
        ledger.marks[transaction] = mark;
        WriteLedger(ledger);
    }
    return gh::Prefs::Save();
}

void OrvoIAPStoreListener::OnInitialized(const std::vector<gh::Product>& products) {
    // Set first because StoreProducts, used below, returns nothing while it is false.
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
    // The answer to the purchase this run started, not one handed over again.
    if (purchaseInProgress && product.id == purchasingID) freshTransaction = product.transactionID;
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
