/*
 * Drives the simulated store through a purchase's whole life: settings are read from a file,
 * answers reach a listener from the frame loop, and paid purchases stay in a transactions file
 * until confirmed. A test writes the settings, calls Initialize, runs a frame for the answer, and
 * then steps time past the configured delay after each purchase. One kind of listener keeps the
 * default processing, which confirms at once; the other answers Pending, so its purchase is handed
 * over again. The store is a single shared instance, and Reset makes it forget what it holds in
 * memory, as a restart would.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/io/Folders.h"
#include "engine/object/World.h"
#include "engine/services/SimulatedStore.h"
#include "tests/support/Harness.h"

namespace gh {
namespace {

// Records the store's answers as lines, in order.
struct Recorder : StoreListener {
    std::vector<std::string> heard;
    void OnInitialized(const std::vector<Product>& products) override {
        heard.push_back("initialized " + std::to_string(products.size()));
    }
    void OnInitializeFailed(const std::string& reason) override { heard.push_back("init failed " + reason); }
    void OnPurchaseComplete(const Product& p) override { heard.push_back("complete " + p.id); }
    void OnPurchaseFailed(const Product& p, const std::string& reason) override {
        heard.push_back("failed " + p.id + " " + reason);
    }
    void OnPurchaseDeferred(const Product& p) override { heard.push_back("deferred " + p.id); }
    void OnRestoreFinished(bool ok) override { heard.push_back(ok ? "restored" : "restore failed"); }
};

// Ties a listener's life to a game object, so that a test can destroy it while a purchase is in
// flight.
struct RecorderComponent : Component, Recorder {};

// Keeps every purchase pending, as a game does until its grant is saved.
struct PendingRecorder : Recorder {
    // Copies, because ConfirmPendingPurchase is later given one of them and the tests compare
    // their transactionID across restarts.
    std::vector<Product> purchases;
    PurchaseProcessingResult ProcessPurchase(const Product& p) override {
        purchases.push_back(p);
        heard.push_back("complete " + p.id);
        return PurchaseProcessingResult::Pending;
    }
};

const char* kStoreJson = R"({
  // comments are allowed in settings files
  "outcome": "complete", "failureReason": "PaymentDeclined", "delaySeconds": 0.5,
  "products": [
    {"id": "hints", "type": "Consumable", "title": "ヒント", "description": "d", "price": "¥120"},
    {"id": "noads", "type": "NonConsumable", "title": "広告なし", "description": "d", "price": "¥360"}
  ]
})";

struct StoreTest : ::testing::Test {
    test::Harness h;
    Recorder listener;
    SimulatedStore& store = SimulatedStore::Instance();
    // Leaves the store initialized and the recorder empty. The one frame delivers the
    // initialization answer, which is then cleared so that a test compares only what its own calls
    // cause.
    void Init(const char* json = kStoreJson) {
        h.Write("settings/store.json", json);
        store.Initialize(&listener);
        h.Frames(1);
        listener.heard.clear();
    }
};

TEST_F(StoreTest, ReadsProductsAndAnswersOnTheFrameLoop) {
    h.Write("settings/store.json", kStoreJson);
    store.Initialize(&listener);
    EXPECT_TRUE(listener.heard.empty()) << "the answer must not come inside the call";
    h.Frames(1);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"initialized 2"});
    const Product* p = store.FindProduct("noads");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->type, ProductType::NonConsumable);
    EXPECT_EQ(p->title, "広告なし");
    EXPECT_EQ(p->priceText, "¥360");
}

TEST_F(StoreTest, OutcomeDecidesTheAnswerAfterTheDelay) {
    struct Case {
        PurchaseOutcome outcome;
        const char* answer;
    };
    for (Case c : {Case{PurchaseOutcome::Complete, "complete hints"},
                   Case{PurchaseOutcome::Fail, "failed hints PaymentDeclined"},
                   Case{PurchaseOutcome::Defer, "deferred hints"}}) {
        // Comes before SetOutcome because the settings read here name an outcome of their own. It
        // also empties the recorder for the next case.
        Init();
        store.SetOutcome(c.outcome);
        store.InitiatePurchase("hints");
        // 0.4 seconds is short of the 0.5 second delay, so nothing may be heard yet. The next step
        // brings the total to 0.6 and the answer falls due.
        h.Step(0.4);
        EXPECT_TRUE(listener.heard.empty()) << c.answer;
        h.Step(0.2);
        EXPECT_EQ(listener.heard, std::vector<std::string>{c.answer});
        EXPECT_FALSE(store.purchasePending());
    }
}

TEST_F(StoreTest, RefusesWhatARealStoreRefuses) {
    // This test has given the store no listener yet, and Init clears the recorder, so only the
    // calls after it count in the comparison.
    store.InitiatePurchase("hints");  // before Initialize
    h.Frames(1);
    Init();
    store.InitiatePurchase("nothing-like-this");
    store.InitiatePurchase("hints");
    store.InitiatePurchase("noads");  // while the first is in flight
    h.Step(1);
    // Both refusals arrive before the accepted purchase, although "hints" was asked for before
    // "noads": a refusal does not wait out the 0.5 second delay.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"failed nothing-like-this ProductUnavailable",
                                        "failed noads ExistingPurchasePending", "complete hints"}));
    store.RestorePurchases();
    h.Step(1);
    EXPECT_EQ(listener.heard.back(), "restored");
}

TEST_F(StoreTest, BadSettingsFailInitializationWithTheReason) {
    // In order: an unknown product type, an unknown outcome, JSON that breaks off, a number too
    // large for a double, and a redelivery window that is negative, a text, or too long.
    for (const char* json :
         {R"({"products": [{"id": "x", "type": "Rental"}]})", R"({"outcome": "maybe"})", R"({"products": [)",
          R"({"delaySeconds": 1e999})", R"({"redeliveryWindowDays": -1})",
          R"({"redeliveryWindowDays": "30"})", R"({"redeliveryWindowDays": 100000})"}) {
        h.Write("settings/store.json", json);
        store.Initialize(&listener);
        h.Frames(1);
        ASSERT_EQ(listener.heard.size(), 1u) << json;
        EXPECT_NE(listener.heard[0].find("init failed settings/store.json"), std::string::npos)
            << listener.heard[0];
        EXPECT_FALSE(store.IsInitialized());
        // The size check above expects exactly one answer, so each case must start with an empty
        // recorder.
        listener.heard.clear();
    }
}

TEST_F(StoreTest, DestroyedListenerHearsNothingAndTheStoreMovesOn) {
    h.Write("settings/store.json", kStoreJson);
    auto* go = GameObject::Create("Shop");
    auto* shop = go->AddComponent<RecorderComponent>();
    store.Initialize(shop);
    h.Frames(1);
    store.InitiatePurchase("hints");
    Destroy(go);
    h.Step(1);  // the answer falls due after the listener is gone
    // The purchase must end even with nobody to tell. Were it still pending, the next one would be
    // refused with ExistingPurchasePending.
    EXPECT_FALSE(store.purchasePending());
    // No frame runs between this call and the purchase, so the store must accept a purchase before
    // its initialization answer has been delivered.
    store.Initialize(&listener);
    store.InitiatePurchase("noads");
    h.Step(1);
    EXPECT_EQ(listener.heard.back(), "complete noads");
}

TEST_F(StoreTest, APaidPurchaseComesBackAtEveryInitializationUntilConfirmed) {
    PendingRecorder game;
    h.Write("settings/store.json", kStoreJson);
    store.Initialize(&game);
    h.Frames(1);
    store.InitiatePurchase("hints");
    ASSERT_EQ(store.unconfirmed().size(), 1u) << "paid at once, before any answer";
    const auto file = h.dataDir() / SimulatedStore::kTransactionsFile;
    EXPECT_TRUE(std::filesystem::exists(file));
    h.Step(1);
    ASSERT_EQ(game.purchases.size(), 1u);
    const std::string transaction = game.purchases[0].transactionID;
    EXPECT_EQ(transaction.size(), 36u);
    EXPECT_NE(game.purchases[0].receipt.find(transaction), std::string::npos);

    // Two runs show that handing a purchase over does not use it up. The transactionID stays the
    // same, which lets a game recognise a purchase it has already granted.
    for (int run = 0; run < 2; ++run) {  // the game starts again: only the file is left
        store.Reset();
        game.purchases.clear();
        store.Initialize(&game);
        h.Frames(1);
        ASSERT_EQ(game.purchases.size(), 1u) << "run " << run;
        EXPECT_EQ(game.purchases[0].transactionID, transaction);
        EXPECT_EQ(game.purchases[0].title, "ヒント");
    }
    store.ConfirmPendingPurchase(game.purchases[0]);
    store.Reset();
    game.purchases.clear();
    store.Initialize(&game);
    // A full second, longer than the purchase delay, so that a late redelivery would be caught
    // too.
    h.Step(1);
    EXPECT_TRUE(game.purchases.empty());
    EXPECT_TRUE(store.unconfirmed().empty());
}

TEST_F(StoreTest, ADefaultListenerConfirmsAtOnceAndFailuresLeaveNothingBehind) {
    Init();
    store.InitiatePurchase("hints");
    h.Step(1);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"complete hints"});
    // The purchase was paid and recorded, but the default processing confirmed it when it was
    // handed over, so no record is left.
    EXPECT_TRUE(store.unconfirmed().empty());
    for (PurchaseOutcome outcome : {PurchaseOutcome::Fail, PurchaseOutcome::Defer}) {
        store.SetOutcome(outcome);
        store.InitiatePurchase("hints");
        h.Step(1);
        EXPECT_TRUE(store.unconfirmed().empty()) << "nothing was paid";
    }
}

// The file may hold paid purchases: each damaged one is kept, a second one (in the same second)
// beside the first, never over it.
TEST_F(StoreTest, AnUnreadableTransactionsFileIsKeptAsideNotOverwritten) {
    const auto file = h.dataDir() / SimulatedStore::kTransactionsFile;
    // The second text is valid JSON, but its entry has nothing beyond an id. It counts as
    // unreadable just like the first.
    const std::string damaged[] = {"{not json", R"({"unconfirmed": [{"id": "hints"}]})"};
    for (const std::string& text : damaged) {
        std::ofstream(file) << text;
        // Without the reset the store could go on from what it has in memory instead of reading
        // the damaged file.
        store.Reset();
        Init();
        EXPECT_TRUE(h.Logged("could not be read"));
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(h.dataDir()))
        if (entry.path().filename().string().starts_with("simulated-store.json.damaged-"))
            kept.push_back(Folders::ReadFile(entry.path()));
    // Directory order is unspecified. After sorting, the second text comes first, because both
    // start with a brace and then a quote sorts before the letter n.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{damaged[1], damaged[0]}));
    store.InitiatePurchase("hints");
    h.Step(1);
    EXPECT_EQ(listener.heard.back(), "complete hints") << "the store goes on";
}

// What the game may drop from its own record of grants: only purchases the store can no longer
// hand over.
TEST_F(StoreTest, TellsWhetherItMayStillHandAPurchaseOver) {
    PendingRecorder game;
    // True is the careful answer: it tells the game to keep its record of the grant.
    EXPECT_TRUE(store.MayHoldUnconfirmed("any")) << "before initialization it cannot tell";
    h.Write("settings/store.json", kStoreJson);
    store.Initialize(&game);
    h.Frames(1);
    // These settings name no window, so this is the default of 30 days, or 2592000 seconds.
    EXPECT_EQ(store.RedeliveryWindowSeconds(), 30 * 86400.0);
    EXPECT_FALSE(store.MayHoldUnconfirmed("any"));
    store.InitiatePurchase("hints");
    h.Step(1);
    ASSERT_EQ(game.purchases.size(), 1u);
    const std::string transaction = game.purchases[0].transactionID;
    EXPECT_TRUE(store.MayHoldUnconfirmed(transaction));
    store.ConfirmPendingPurchase(game.purchases[0]);
    EXPECT_FALSE(store.MayHoldUnconfirmed(transaction));

    // A damaged copy lying aside may hold any purchase, at this start and the later ones.
    std::ofstream(h.dataDir() / SimulatedStore::kTransactionsFile) << "{damaged";
    // The first run meets the damaged file itself; the second has only the copy that the first one
    // set aside.
    for (int run = 0; run < 2; ++run) {
        store.Reset();
        // The product list is empty, so the answer cannot depend on the purchased product still
        // being on sale.
        h.Write("settings/store.json", R"({"redeliveryWindowDays": 3, "products": []})");
        store.Initialize(&game);
        h.Frames(1);
        EXPECT_EQ(store.RedeliveryWindowSeconds(), 3 * 86400.0);
        EXPECT_TRUE(store.MayHoldUnconfirmed(transaction)) << "run " << run;
    }
}

// A kill during a save leaves the save's temporary file; the next start removes it.
TEST_F(StoreTest, AnAbandonedTemporaryFileIsRemovedAtInitialization) {
    // Yields the id of a process that has ended. The temporary file's name carries its writer's
    // process id, and this one belongs to a writer that is gone.
    pid_t child = ::fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // program, so its output is not written twice.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const auto temp = h.dataDir() / (std::string(".") + SimulatedStore::kTransactionsFile + ".tmp-" +
                                     std::to_string(child) + "-0");
    // JSON that breaks off in the middle, as an interrupted save would leave it.
    std::ofstream(temp) << R"({"unconfirmed": [)";
    Init();
    EXPECT_FALSE(std::filesystem::exists(temp));
}

}  // namespace
}  // namespace gh
