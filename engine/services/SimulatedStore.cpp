/*
 * Simulates an in-app store on top of a settings file and a small JSON record of paid purchases.
 * Initialize reads the settings, then the record, because the record's entries take their titles
 * and prices from the product list. A purchase that completes is put in the unconfirmed list and
 * saved before it is delivered, and it leaves the list only through ConfirmPendingPurchase.
 * Answers to the listener go through Reply, which queues them and drops those whose listener has
 * since been replaced or destroyed. An unreadable record that cannot be moved aside stops both
 * selling and saving.
 */
#include "engine/services/SimulatedStore.h"

#include <algorithm>
#include <system_error>

#include "engine/core/ContentError.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Uuid.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Folders.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPath.h"
#include "engine/services/ServiceQueue.h"

namespace gh {

namespace {
GH_STATIC_RESET([] { SimulatedStore::Instance().Reset(); });

std::string TextField(const Json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return "";
    if (!j[key].is_string()) throw ContentError(where + ": \"" + key + "\" must be a text");
    return j[key].get<std::string>();
}

Product ReadProduct(const Json& j, const std::string& where) {
    if (!j.is_object()) throw ContentError(where + ": a product must be an object");
    Product p;
    p.id = TextField(j, "id", where);
    // Catches a missing key as well as an empty text, since TextField returns "" for both.
    if (p.id.empty()) throw ContentError(where + ": a product needs an \"id\"");
    std::string type = TextField(j, "type", where);
    // Without a "type" the product keeps the default, Consumable; only a name that is present but
    // unknown is an error.
    if (!type.empty() && !EnumFromName(type, p.type))
        throw ContentError(where + ": product \"" + p.id + "\" has unknown type \"" + type + "\"");
    p.title = TextField(j, "title", where);
    p.description = TextField(j, "description", where);
    p.priceText = TextField(j, "price", where);
    return p;
}

std::filesystem::path TransactionsPath() { return Folders::DataDir() / SimulatedStore::kTransactionsFile; }

// Whether a damaged copy of `file` lies beside it ("NAME.damaged-TIME", or "NAME.damaged" of
// earlier versions).
bool DamagedCopyBeside(const std::filesystem::path& file) {
    // For simulated-store.json the prefix is "simulated-store.json.damaged", which covers both
    // forms of the name.
    const std::string prefix = file.filename().string() + ".damaged";
    std::error_code ec;
    // With `ec` given, a folder that cannot be opened yields an empty iteration instead of an
    // exception, so the answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().starts_with(prefix)) return true;
    return false;
}
}  // namespace

Store& Store::Get() { return SimulatedStore::Instance(); }

SimulatedStore& SimulatedStore::Instance() {
    static SimulatedStore store;
    return store;
}

void SimulatedStore::Reset() {
    listener_ = nullptr;
    listenerLife_ = nullptr;
    // Counted up rather than set back to 0: a reply queued earlier holds an older number, and a
    // restarted count could match it again.
    ++listenerGeneration_;
    initialized_ = false;
    products_.clear();
    settingsOutcome_ = PurchaseOutcome::Complete;
    outcomeOverride_.reset();
    failureReason_ = "PaymentDeclined";
    delaySeconds_ = 0.5;
    redeliveryWindowDays_ = kDefaultRedeliveryWindowDays;
    pending_.reset();
    unconfirmed_.clear();
    damagedCopyAside_ = false;
    blocked_ = false;
}

void SimulatedStore::LoadTransactions() {
    unconfirmed_.clear();
    blocked_ = false;
    const auto path = TransactionsPath();
    Folders::RemoveAbandonedTempFiles(path);
    // Looked up before the early return below: even with no current file, a copy set aside in an
    // earlier run may hold purchases, and MayHoldUnconfirmed has to know.
    damagedCopyAside_ = DamagedCopyBeside(path);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    try {
        Json j = ParseJson(Folders::ReadFile(path));
        for (const auto& t : j.at("unconfirmed")) {
            Product p;
            p.id = t.at("id").get<std::string>();
            p.transactionID = t.at("transactionID").get<std::string>();
            p.receipt = t.value("receipt", "");
            // Only id, transaction and receipt are stored; the rest comes from the current
            // settings. A product no longer listed there is still delivered, as a Consumable with
            // empty texts.
            if (const Product* known = FindProduct(p.id)) {
                p.type = known->type;
                p.title = known->title;
                p.description = known->description;
                p.priceText = known->priceText;
            }
            unconfirmed_.push_back(std::move(p));
        }
    } catch (const std::exception& e) {
        // Paid purchases may be in there: keep the file for a person to look at, never overwrite it.
        unconfirmed_.clear();
        std::string why;
        const auto aside = DamagedRecords::MoveFileAside(path, &why);
        if (aside.empty()) {
            // From here InitiatePurchase refuses every sale and SaveTransactions writes nothing,
            // until a later LoadTransactions or Reset clears the flag.
            blocked_ = true;
            Log::Error("store: " + path.string() + " could not be read (" + e.what() +
                       ") and cannot be moved aside (" + why + "); it is left untouched and nothing is sold");
            return;
        }
        damagedCopyAside_ = true;
        Log::Error("store: " + path.string() + " could not be read and was moved to " + aside.string() +
                   ": " + e.what());
    }
}

void SimulatedStore::SaveTransactions() {
    if (blocked_) return;
    Json list = Json::array();
    for (const Product& p : unconfirmed_)
        list.push_back({{"id", p.id}, {"transactionID", p.transactionID}, {"receipt", p.receipt}});
    try {
        Folders::WriteFileAtomic(TransactionsPath(), Json{{"unconfirmed", list}}.dump(1));
    } catch (const std::system_error& e) {
        // A failed write does not undo anything: the list in memory stays as it is, and the next
        // successful save writes it whole.
        Log::Error(std::string("store: cannot keep the unconfirmed purchases: ") + e.what());
    }
}

void SimulatedStore::Deliver(double delay, const Product& product) {
    // The lambda holds its own copy of the product, because ConfirmPendingPurchase erases the
    // entry from unconfirmed_ while the copy is still in use. A listener that returns Pending
    // leaves the entry in place for a later confirmation.
    Reply(delay, [this, product](StoreListener& l) {
        Log::Info("store: purchase of " + product.id + " complete (transaction " + product.transactionID +
                  ")");
        if (l.ProcessPurchase(product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(product);
    });
}

void SimulatedStore::ConfirmPendingPurchase(const Product& product) {
    // Matched by transaction, not by product id: the same consumable may be bought twice and have
    // two entries waiting.
    auto it = std::find_if(unconfirmed_.begin(), unconfirmed_.end(),
                           [&](const Product& p) { return p.transactionID == product.transactionID; });
    // Confirming twice, or confirming an unknown transaction, does nothing and leaves the file
    // alone.
    if (it == unconfirmed_.end()) return;
    unconfirmed_.erase(it);
    SaveTransactions();
    Log::Info("store: purchase of " + product.id + " confirmed (transaction " + product.transactionID + ")");
}

template <class Fn>
void SimulatedStore::Reply(double delay, Fn fn) {
    // Remembers which listener the answer is meant for. If Initialize runs again before the delay
    // is over, the counter has moved from, say, 1 to 2 and the old answer is dropped.
    unsigned generation = listenerGeneration_;
    ServiceQueue::After(delay, [this, generation, fn = std::move(fn)] {
        if (generation != listenerGeneration_ || !listener_) return;
        // A reference that was set but now tests false means the object was destroyed. One never
        // set belongs to a plain listener, which has to stay alive until it is replaced or the
        // store is reset.
        if (listenerLife_.IsSet() && !listenerLife_) return;
        fn(*listener_);
    });
}

void SimulatedStore::LoadSettings() {
    const std::string file = kSettingsFile;
    if (!ContentPath::Exists(file)) throw ContentError("NoProductsAvailable: " + file + " does not exist");
    Json j = ParseContentJson(ContentPath::ReadText(file), file);
    if (!j.is_object()) throw ContentError(file + ": must hold an object");
    std::vector<Product> products;
    if (j.contains("products")) {
        if (!j["products"].is_array()) throw ContentError(file + ": \"products\" must be a list");
        for (const auto& item : j["products"]) products.push_back(ReadProduct(item, file));
    }
    std::string outcome = TextField(j, "outcome", file);
    if (!outcome.empty() && !EnumFromName(outcome, settingsOutcome_))
        throw ContentError(file + ": unknown outcome \"" + outcome + "\" (complete, fail or defer)");
    if (j.contains("failureReason")) failureReason_ = TextField(j, "failureReason", file);
    if (j.contains("delaySeconds")) {
        if (!j["delaySeconds"].is_number()) throw ContentError(file + ": \"delaySeconds\" must be a number");
        delaySeconds_ = j["delaySeconds"].get<double>();
    }
    // Starts from the default, not from the current member, so settings without the key return to
    // 30 days on a repeated Initialize.
    double window = kDefaultRedeliveryWindowDays;
    if (j.contains("redeliveryWindowDays")) {
        const Json& days = j["redeliveryWindowDays"];
        if (days.is_number()) window = days.get<double>();
        // Both ends are allowed: 0 and 3650 pass, 3651 and -1 throw.
        if (!days.is_number() || !(window >= 0 && window <= kMaxRedeliveryWindowDays))
            throw ContentError(file + ": \"redeliveryWindowDays\" must be a number of days from 0 to " +
                               std::to_string(static_cast<int>(kMaxRedeliveryWindowDays)));
    }
    redeliveryWindowDays_ = window;
    // Replaced only after every check has passed, so an error above leaves the previous product
    // list in place. Pointers from FindProduct end here.
    products_ = std::move(products);
}

void SimulatedStore::Initialize(StoreListener* listener) {
    listener_ = listener;
    // Null for a listener that is no engine object, which leaves the reference unset.
    listenerLife_ = dynamic_cast<Object*>(listener);
    ++listenerGeneration_;
    try {
        LoadSettings();
    } catch (const std::exception& e) {  // whatever the settings hold, the listener hears of it
        // Copied out because the exception is gone by the time the queued reply runs.
        std::string reason = e.what();
        Log::Error("store: initialization failed: " + reason);
        Reply(0, [reason](StoreListener& l) { l.OnInitializeFailed(reason); });
        return;
    }
    LoadTransactions();
    initialized_ = true;
    Log::Info("store: initialized with " + std::to_string(products_.size()) + " products");
    // Queued ahead of the redeliveries below, which use the same delay of 0.
    Reply(0, [this](StoreListener& l) { l.OnInitialized(products_); });
    // What was paid but never confirmed (the game stopped before it granted the purchase).
    for (const Product& p : unconfirmed_) {
        Log::Info("store: purchase of " + p.id + " is unconfirmed (transaction " + p.transactionID + ")");
        Deliver(0, p);
    }
}

bool SimulatedStore::MayHoldUnconfirmed(const std::string& transactionID) const {
    // In these states the list may be incomplete, so a purchase missing from it proves nothing and
    // the answer is yes.
    if (!initialized_ || damagedCopyAside_ || blocked_) return true;
    return std::any_of(unconfirmed_.begin(), unconfirmed_.end(),
                       [&](const Product& p) { return p.transactionID == transactionID; });
}

const Product* SimulatedStore::FindProduct(std::string_view id) const {
    for (const auto& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

void SimulatedStore::InitiatePurchase(std::string_view productId) {
    Product product;
    product.id = std::string(productId);
    // Reads `product` by reference when called: an unknown id is reported with the id alone, a
    // later failure with the full listing. The queued reply then takes its own copy.
    auto fail = [this, &product](const std::string& reason) {
        Log::Warning("store: purchase of " + product.id + " failed: " + reason);
        Reply(0, [product, reason](StoreListener& l) { l.OnPurchaseFailed(product, reason); });
    };
    // A purchase that cannot be kept until confirmed is not sold.
    if (!initialized_ || blocked_) return fail("PurchasingUnavailable");
    const Product* known = FindProduct(productId);
    if (!known) return fail("ProductUnavailable");
    product = *known;
    if (pending_) return fail("ExistingPurchasePending");

    // Outcome and failure reason are fixed now, so a SetOutcome during the delay affects only
    // later purchases.
    PurchaseOutcome what = outcome();
    Log::Info("store: purchase of " + product.id + " started (" + EnumName(what) + ")");
    // Until the delay ends, any further purchase fails with ExistingPurchasePending, whatever
    // product it names.
    pending_ = product.id;
    std::string reason = failureReason_;
    // The purchase ends even when nobody is left to hear the answer.
    ServiceQueue::After(delaySeconds_, [this] { pending_.reset(); });
    if (what == PurchaseOutcome::Complete) {
        // The player has paid: from here on the purchase outlives the game until confirmed.
        product.transactionID = Uuid::NewText();
        product.receipt = Json{
            {"Store", "SimulatedStore"},
            {"TransactionID", product.transactionID},
            {"ProductID",
             product.id}}.dump();
        // Recorded and saved before the delivery is queued: if the game stops during the delay,
        // the next Initialize finds the purchase and delivers it.
        unconfirmed_.push_back(product);
        SaveTransactions();
        Deliver(delaySeconds_, product);
        return;
    }
    Reply(delaySeconds_, [product, what, reason](StoreListener& l) {
        switch (what) {
            // Completed purchases returned above, so nothing is left to do here.
            case PurchaseOutcome::Complete:
                break;
            case PurchaseOutcome::Fail:
                Log::Info("store: purchase of " + product.id + " failed: " + reason);
                l.OnPurchaseFailed(product, reason);
                break;
            case PurchaseOutcome::Defer:
                Log::Info("store: purchase of " + product.id + " deferred");
                l.OnPurchaseDeferred(product);
                break;
        }
    });
}

void SimulatedStore::RestorePurchases() {
    Log::Info("store: restoring purchases");
    // Hands over no purchases itself; unconfirmed ones come back through Initialize.
    Reply(delaySeconds_, [](StoreListener& l) { l.OnRestoreFinished(true); });
}

}  // namespace gh
