#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "engine/object/World.h"
#include "engine/scene/ContentPath.h"
#include "engine/services/SimulatedStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/shop/OrvoIAPStoreListener.h"
#include "outgame/shop/ShopScene.h"
#include "outgame/shop/StoreProductRowView.h"
#include "tests/outgame/OutGameFixture.h"

namespace {

using namespace outgametest;
using gh::test::Harness;

constexpr const char* kEscapeKey = "EscapeUserSaveDataStoreKey";
constexpr const char* kOutGameKey = "OutGameUserSaveDataStoreKey";
// The number after the last dot is the amount granted, so these identifiers decide the sums
// expected below.
constexpr const char* kSmall = "shop.diamond.100";
constexpr const char* kLarge = "shop.diamond.300";

// Two diamond packs and one product the listener is not set up for.
const char* kStore = R"({"outcome": "complete", "delaySeconds": 0.5, "products": [
    {"id": "shop.diamond.300", "type": "Consumable", "title": "ダイヤ300", "description": "箱", "price": "480"},
    {"id": "other.thing", "type": "Consumable", "title": "ほか", "description": "-", "price": "100"},
    {"id": "shop.diamond.100", "type": "Consumable", "title": "ダイヤ100", "description": "袋", "price": "160"}]})";

// The lasting controllers with the purchase listener selling both packs.
std::string Controllers() {
    auto object = nlohmann::ordered_json::parse(ControllerObject());
    object["name"] = "Controllers";
    auto& components = object["components"];
    // In a braced JSON list, entries that are all pairs led by a string form an object; otherwise
    // the list is an array. This appends one component whose moneyItemIds is an array of two
    // objects.
    components.push_back({{"type", "OrvoIAPStoreListener"},
                          {"moneyItemIds",
                           {{{"ProductType", "Consumable"}, {"ItemID", kSmall}},
                            {{"ProductType", "Consumable"}, {"ItemID", kLarge}}}}});
    // Points the controller at the listener just added to the same object. The loop looks for it
    // by type, so its position in the fixture's list does not matter.
    for (auto& c : components)
        if (c["type"] == "OutGameController")
            c["orvoIAPStoreListener"] = {{"ref", "controllers"}, {"component", "OrvoIAPStoreListener"}};
    return object.dump();
}

// The starting states are chosen so that a change shows: Loading and Restore are active and must
// be hidden by the shop, while Wait is inactive and must be shown by a purchase.
const char* kShop = R"(
  {"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Contents", "id": "contents", "rect": {"size": [900, 700]},
     "components": [{"type": "GridLayoutGroup", "cellSize": [900, 200], "constraint": "FixedColumnCount",
                     "constraintCount": 1}]},
    {"name": "Loading", "id": "loading", "rect": {"size": [200, 200]}, "components": [{"type": "Image"}]},
    {"name": "Wait", "id": "wait", "active": false, "position": [0, 700], "rect": {"size": [200, 200]},
     "components": [{"type": "Image"}]},
    {"name": "Restore", "id": "restore", "position": [0, -800], "rect": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]}]},
  {"name": "Shop", "components": [{"type": "ShopScene",
    "storeProductRowView": {"template": "templates/Row", "component": "StoreProductRowView"},
    "itemContents": {"ref": "contents"}, "loadingWaitView": {"ref": "loading"},
    "loadingForwordWaitView": {"ref": "wait"}, "restoreButton": {"ref": "restore", "component": "Button"}}]})";

// The button calls PurchaseButtonClick on the row's own component through the id "row", so a tap
// on Price takes the same path as a player's.
const char* kRow = R"({"name": "Row", "id": "row", "rect": {"size": [900, 200]}, "components": [
    {"type": "StoreProductRowView", "purchaseButton": {"ref": "price", "component": "Button"},
     "titleText": {"ref": "title", "component": "Text"}, "descriptionText": {"ref": "text", "component": "Text"},
     "priceText": {"ref": "label", "component": "Text"}}], "children": [
    {"name": "Title", "id": "title", "position": [-200, 40], "rect": {"size": [400, 60]}, "components": [{"type": "Text"}]},
    {"name": "Text", "id": "text", "position": [-200, -40], "rect": {"size": [400, 60]}, "components": [{"type": "Text"}]},
    {"name": "Price", "id": "price", "position": [300, 0], "rect": {"size": [200, 100]}, "components": [
        {"type": "Image"},
        {"type": "Button", "onClick": [{"target": {"ref": "row", "component": "StoreProductRowView"},
                                         "method": "PurchaseButtonClick"}]}],
     "children": [{"name": "Label", "id": "label", "rect": {"size": [200, 100]}, "components": [{"type": "Text"}]}]}]})";

struct ShopTest : ::testing::Test {
    Harness h;

    void SetUp() override {
        WriteTables(h);
        WriteDestinations(h);
        // The store file has to be in place before Start, because the store is set up along with
        // the controllers. A test that needs another store overwrites it first.
        h.Write("settings/store.json", kStore);
        h.Write("templates/Row.json", kRow);
        WriteScreen(h, "Elsewhere", R"({"name": "Here"})");
    }

    // The controllers as the splash makes them: once, kept across screens.
    void Start() {
        WriteScene(h, "Controllers", "");  // for its trusted-time settings
        WriteScreen(h, "Controllers", Controllers());
        h.Load("Controllers");
        // Opening the shop loads another scene, which would destroy the controllers and the
        // listener with the old one. Keeping them also lets a purchase finish after the shop is
        // closed.
        gh::DontDestroyOnLoad(h.FindPath("Controllers"));
        h.Frames(2);
    }

    // The process ends at once (nothing of the store's memory or the frame is left), then the
    // game starts again on the same data folder.
    void KillAndStart() {
        // The reset clears the folder settings too, so they are set again before Prefs is read.
        // The harness is not rebuilt, and its files carry the state from one run to the next.
        gh::test::ResetEngine();
        gh::ContentPath::SetRoot(h.contentDir());
        gh::Folders::SetContentDir(h.contentDir());
        gh::Folders::SetDataDir(h.dataDir());
        gh::Prefs::Reload();
        Start();
    }

    // With `ask`, the shop's confirm dialog is "Canvas/Ask".
    void OpenShop(bool ask = false) {
        std::string shop = kShop;
        if (ask) {
            shop.insert(shop.find(R"({"name": "Restore")"), ConfirmDialogObject("Ask") + ", ");
            shop.insert(shop.find(R"("restoreButton")"),
                        R"("confirmDialog": {"ref": "Ask", "component": "ConfirmDialog"}, )");
        }
        WriteScreen(h, "13_Buy", shop);
        h.Load("13_Buy");
        h.Frames(2);
    }

    // A row object is named after its product identifier under Contents, so the path can be built
    // from the identifier.
    std::string Row(const std::string& id) { return "Canvas/Contents/" + id + "/Price"; }
    bool Waiting() { return h.FindPath("Canvas/Wait")->activeSelf(); }
    // Takes a value that is not stored yet as 0, so the sums can be checked before the first
    // purchase and std::stoi never gets empty text.
    int Number(const char* key, const char* pointer) {
        const std::string text = Stored(h, key, pointer);
        return text.empty() ? 0 : std::stoi(text);
    }
    int Money() { return Number(kOutGameKey, "/money"); }
    int Total() { return Number(kEscapeKey, "/purchasedMoneyAmount"); }
    // The records as written on disk, not only in memory.
    int SavedMoney() {
        // Parsed twice because the Prefs file is JSON whose values are themselves records kept as
        // JSON text.
        auto prefs = nlohmann::json::parse(gh::Folders::ReadFile(gh::Prefs::FilePath()));
        return nlohmann::json::parse(prefs[kOutGameKey].get<std::string>())["money"].get<int>();
    }
    size_t Unconfirmed() { return gh::SimulatedStore::Instance().unconfirmed().size(); }

    // Stores `ledger` as the grant ledger ("T" standing for `transaction`), or none when empty.
    static void SetLedger(std::string ledger, const std::string& transaction) {
        for (size_t at; (at = ledger.find("\"T\"")) != std::string::npos;)
            ledger.replace(at, 3, "\"" + transaction + "\"");
        if (ledger.empty())
            gh::Prefs::DeleteKey(OrvoIAPStoreListener::GRANT_LEDGER_KEY);
        else
            gh::Prefs::SetString(OrvoIAPStoreListener::GRANT_LEDGER_KEY, ledger);
    }
    // The player paid for the large pack and the game stopped before it heard of it, leaving
    // `ledger` as the grant ledger.
    gh::Product PaidAndStopped(std::string ledger) {
        OpenShop();
        EXPECT_TRUE(h.Tap(Row(kLarge)));
        const gh::Product paid = gh::SimulatedStore::Instance().unconfirmed().at(0);
        SetLedger(ledger, paid.transactionID);
        gh::Prefs::SetString(kOutGameKey, R"({"money": 0})");
        gh::Prefs::SetString(kEscapeKey, R"({"purchasedMoneyAmount": 0})");
        EXPECT_TRUE(gh::Prefs::Save());
        return paid;
    }
    // The transactions the grant ledger marks.
    std::set<std::string> Marked() {
        std::set<std::string> marked;
        const auto ledger = nlohmann::json::parse(h.Prefs(OrvoIAPStoreListener::GRANT_LEDGER_KEY));
        for (const auto& [transaction, mark] : ledger.items()) marked.insert(transaction);
        return marked;
    }
};

TEST_F(ShopTest, RowsFollowTheStoreOnceItIsReadyAndShowThePriceInYen) {
    Start();
    OpenShop();
    EXPECT_FALSE(h.FindPath("Canvas/Restore")->activeSelf()) << "restore is not offered here";
    EXPECT_FALSE(h.FindPath("Canvas/Loading")->activeSelf());
    // The store lists 300, other.thing and 100. Dropping the product unknown to the listener
    // leaves 300 before 100, although the listener names the small pack first.
    auto rows = gh::FindAll<StoreProductRowView>();
    ASSERT_EQ(rows.size(), 2u) << "only the products the listener sells, in the store's order";
    EXPECT_EQ(rows[0]->ProductID(), kLarge);
    EXPECT_EQ(rows[0]->titleText->text, "ダイヤ300");
    EXPECT_EQ(rows[0]->descriptionText->text, "箱");
    EXPECT_EQ(rows[0]->priceText->text, "480円");
    EXPECT_EQ(rows[1]->ProductID(), kSmall);
    EXPECT_TRUE(h.Logged("ダイヤ300"));
}

TEST_F(ShopTest, BuyingAPackAddsItsNumberToDiamondsAndTotalOnceAndThenConfirms) {
    StoreOutGame(5);
    Start();
    OpenShop();
    ASSERT_TRUE(h.Tap(Row(kLarge)));
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(Unconfirmed(), 1u) << "paid: the store keeps it until the game confirms";
    // Must exceed the store's delay of 0.5 seconds, after which the purchase is answered, granted
    // and confirmed.
    h.Step(1);
    EXPECT_FALSE(Waiting());
    // The 5 diamonds stored at the start plus 300. The total counts purchases alone, so it stands
    // at 300.
    EXPECT_EQ(Money(), 305);
    EXPECT_EQ(SavedMoney(), 305) << "the grant is on disk before the store hears of it";
    EXPECT_EQ(Total(), 300);
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_TRUE(h.Logged("confirmed"));

    ASSERT_TRUE(h.Tap(Row(kSmall)));  // packs can be bought again
    h.Step(1);
    EXPECT_EQ(Money(), 405);
    EXPECT_EQ(Total(), 400);
}

// With the confirm dialog, the store is called only once the player agrees, and a granted
// purchase is thanked for with what it added.
TEST_F(ShopTest, APurchaseIsAskedAboutAndThankedFor) {
    Start();
    OpenShop(true);
    for (Answer answer : {Answer::Decline, Answer::Back, Answer::Agree}) {
        ASSERT_TRUE(h.Tap(Row(kLarge)));
        h.Frames(1);
        EXPECT_EQ(h.FindPath("Canvas/Ask/Body")->GetComponent<gh::Text>()->text,
                  "「ダイヤ300」を480円で購入しますか？");
        EXPECT_FALSE(Waiting());
        AnswerDialog(h, "Canvas/Ask", answer);
        const bool agreed = answer == Answer::Agree;
        EXPECT_EQ(Money(), agreed ? 300 : 0) << AnswerName(answer);
        EXPECT_EQ(h.Logged("purchase of shop.diamond.300 started"), agreed) << AnswerName(answer);
    }
    EXPECT_TRUE(h.FindPath("Canvas/Ask")->activeSelf());
    EXPECT_FALSE(h.FindPath("Canvas/Ask/No")->activeSelf()) << "a notice has one button";
    EXPECT_EQ(h.FindPath("Canvas/Ask/Body")->GetComponent<gh::Text>()->text, "ダイヤを300個追加しました。");
}

TEST_F(ShopTest, RefusedAndFailedPurchasesHideTheWaitAndGrantNothing) {
    Start();
    OpenShop();
    auto* listener = h.Find<OrvoIAPStoreListener>();

    gh::SimulatedStore::Instance().SetOutcome(gh::PurchaseOutcome::Fail);
    ASSERT_TRUE(h.Tap(Row(kSmall)));
    h.Step(1);
    EXPECT_TRUE(h.Logged("購入失敗:PaymentDeclined"));
    EXPECT_FALSE(Waiting());

    listener->Purchase("other.thing");
    EXPECT_TRUE(h.Logged("No product has id other.thing")) << "sold by the store, not by this game";
    listener->Purchase("nothing.at.all");
    EXPECT_TRUE(h.Logged("No product has id nothing.at.all"));

    // Two rows pressed quickly: the second is refused and hides the wait; the first goes on.
    gh::SimulatedStore::Instance().SetOutcome(gh::PurchaseOutcome::Complete);
    // No time passes between the two taps, so the first purchase is still waiting for its answer
    // when the second one arrives.
    ASSERT_TRUE(h.Tap(Row(kLarge)));
    ASSERT_TRUE(h.Tap(Row(kSmall)));
    EXPECT_TRUE(h.Logged("Please wait, purchase in progress"));
    EXPECT_FALSE(Waiting());
    h.Step(1);
    // Only the large pack is granted; had the refused one counted as well, this would be 400.
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(Total(), 300);
}

TEST_F(ShopTest, NothingCanBeBoughtBeforeTheStoreAnswers) {
    gh::Log::ClearLines();
    // The text breaks off inside the list, so it cannot be parsed and the store fails to
    // initialise. It replaces the usual file before Start reads it.
    h.Write("settings/store.json", R"({"products": [)");
    Start();
    EXPECT_TRUE(h.Logged("課金処理初期化失敗:"));
    h.Find<OrvoIAPStoreListener>()->Purchase(kSmall);
    EXPECT_TRUE(h.Logged("Purchasing is not initialized"));
    OpenShop();
    h.Step(2);
    EXPECT_TRUE(h.FindPath("Canvas/Loading")->activeSelf()) << "the shop waits on its loading view";
    EXPECT_EQ(gh::FindAll<StoreProductRowView>().size(), 0u);
}

TEST_F(ShopTest, ADeferredPurchaseKeepsTheWaitView) {
    Start();
    OpenShop();
    gh::SimulatedStore::Instance().SetOutcome(gh::PurchaseOutcome::Defer);
    ASSERT_TRUE(h.Tap(Row(kSmall)));
    // Waits four times the store's delay, so the view is still up because the purchase was
    // deferred and not because the answer is yet to come.
    h.Step(2);
    EXPECT_TRUE(h.Logged(std::string("Purchase deferred: ") + kSmall));
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(Money(), 0);
}

TEST_F(ShopTest, TheSpendingLimitClosesEveryRowFromTenThousandUnlessOverTwenty) {
    struct Case {
        int total;
        const char* age;
        bool closed;
    };
    Start();
    // The limit includes 10000 itself. The exemption needs the exact text over20: with a total of
    // 12000, "Over20" is treated as limited, as is a record with no age.
    for (Case c : {Case{9900, "under15", false}, Case{10000, "under15", true}, Case{10000, "", true},
                   Case{12000, "over20", false}, Case{12000, "Over20", true}}) {
        nlohmann::ordered_json record = {{"userAge", c.age}, {"purchasedMoneyAmount", c.total}};
        gh::Prefs::SetString(kEscapeKey, record.dump());
        ASSERT_TRUE(gh::Prefs::Save());
        // The controllers outlive screens and keep the record they loaded, so a restart is needed
        // for each new record to count.
        KillAndStart();
        OpenShop();
        EXPECT_EQ(h.Find<Orvo::WVRNEscape::ShopScene>()->NotAvailaleForPurchase(), c.closed)
            << c.total << c.age;
        for (auto* row : gh::FindAll<StoreProductRowView>())
            EXPECT_EQ(row->purchaseButton->interactable, !c.closed) << c.total << c.age;
    }
}

TEST_F(ShopTest, UnderTwentyAtNineThousandNineHundredThePackThatCrossesTheLimitClosesTheNextVisit) {
    gh::Prefs::SetString(kEscapeKey, R"({"userAge": "under20", "purchasedMoneyAmount": 9900})");
    Start();
    OpenShop();
    ASSERT_TRUE(h.Tap(Row(kLarge)));
    h.Step(1);
    // 9900 plus 300 is 10200. The pack is sold although it passes 10000, because only the total
    // before the purchase is compared with the limit.
    EXPECT_EQ(Total(), 10200);
    EXPECT_TRUE(gh::FindAll<StoreProductRowView>()[0]->purchaseButton->interactable)
        << "judged once, on opening";
    // Leaving and opening again builds a new ShopScene, which judges the limit with the new total.
    h.Load("Elsewhere");
    OpenShop();
    for (auto* row : gh::FindAll<StoreProductRowView>()) EXPECT_FALSE(row->purchaseButton->IsInteractable());
}

TEST_F(ShopTest, APurchaseThatCompletesAfterTheShopClosedIsStillGranted) {
    Start();
    OpenShop();
    ASSERT_TRUE(h.Tap(Row(kLarge)));
    // The shop goes away before the 0.5 seconds are over, so the answer finds only the lasting
    // listener. The grant must not depend on any view of the screen.
    h.Load("Elsewhere");
    h.Step(1);
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(Total(), 300);
    EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(ShopTest, APaidPurchaseIsGrantedExactlyOnceAcrossKills) {
    // Where the game stopped: before it heard of the purchase, between the two grant steps, or
    // after the grant was saved but before the store took the confirmation.
    struct Case {
        const char* when;
        int ledgerStep;  // 0: no mark
        int moneyBefore, totalBefore;
    };
    Start();
    // The ledger step says how much of the grant was done. Step 1 means the total was raised but
    // the diamonds were not added, and step 2 means both were, leaving only the confirmation.
    for (Case c : {Case{"before the answer", 0, 0, 0}, Case{"between the steps", 1, 0, 300},
                   Case{"before the confirmation", 2, 300, 300}}) {
        OpenShop();
        // No frame or step follows the tap, so the payment is recorded but its answer has not been
        // handled when the records are rewritten below.
        ASSERT_TRUE(h.Tap(Row(kLarge)));
        ASSERT_EQ(Unconfirmed(), 1u);
        // The ledger is keyed by transaction, so the mark must carry the identifier of this very
        // payment. It is copied because the restart clears the store's list.
        const std::string transaction = gh::SimulatedStore::Instance().unconfirmed()[0].transactionID;
        // The state the stop left on disk.
        gh::Prefs::DeleteKey(OrvoIAPStoreListener::GRANT_LEDGER_KEY);
        if (c.ledgerStep > 0)
            gh::Prefs::SetString(OrvoIAPStoreListener::GRANT_LEDGER_KEY,
                                 nlohmann::json{{transaction, c.ledgerStep}}.dump());
        // Both records are replaced whole, which also removes what the previous case granted. Each
        // case therefore ends at 300 and not at a growing sum.
        gh::Prefs::SetString(kOutGameKey, nlohmann::json{{"money", c.moneyBefore}}.dump());
        gh::Prefs::SetString(kEscapeKey, nlohmann::json{{"purchasedMoneyAmount", c.totalBefore}}.dump());
        ASSERT_TRUE(gh::Prefs::Save());

        KillAndStart();  // no shop screen: the listener grants what the store hands over again
        // Shorter than the 0.5 seconds of a new purchase: a payment already made is handed over
        // without that wait.
        h.Step(0.1);
        // From step 0 both amounts go from 0 to 300. From step 1 only the diamonds are added, and
        // from step 2 nothing is, so all three end alike.
        EXPECT_EQ(Money(), 300) << c.when;
        EXPECT_EQ(Total(), 300) << c.when;
        EXPECT_EQ(Unconfirmed(), 0u) << c.when;

        // A second restart gives the store another chance to hand the purchase over, and a full
        // second for a late grant to show up.
        KillAndStart();
        h.Step(1);
        EXPECT_EQ(Money(), 300) << c.when << ": granted again";
    }
}

TEST_F(ShopTest, AnIdentifierWithoutANumberIsKeptForLater) {
    // The part after the last dot must be a number. Here it is "diamond", nothing, and "x1", and
    // each gives no amount instead of 0, so a caller can tell it from a real one.
    for (const char* id : {"shop.diamond", "shop.diamond.", "shop.diamond.x1"})
        EXPECT_FALSE(OrvoIAPStoreListener::PurchaseAmount(id).has_value()) << id;
    EXPECT_EQ(OrvoIAPStoreListener::PurchaseAmount("a.b.1200"), 1200);
    // Without a dot the whole identifier is taken as the number.
    EXPECT_EQ(OrvoIAPStoreListener::PurchaseAmount("300"), 300);
}

// A ledger that cannot be read may hold any earlier purchase: one the store hands over again waits,
// unconfirmed, until someone mends the ledger, and is then granted unless the mended ledger marks it.
TEST_F(ShopTest, ADamagedLedgerHoldsBackAPurchaseHandedOverAgainUntilMended) {
    struct Case {
        const char* damaged;
        const char* mended;  // empty: the ledger removed
        int money;           // once mended
    };
    Start();
    for (Case c :
         {Case{"not json", "{}", 300}, Case{"[1, 2]", "", 300}, Case{R"({"T": "granted"})", R"({"T": 2})", 0},
          Case{R"({"T": 7})", R"({"T": {"step": 2}})", 0},
          Case{R"({"T": {"time": 5}})", R"({"other": {"step": 2, "time": 1}})", 300}}) {
        const gh::Product paid = PaidAndStopped(c.damaged);
        const std::string damaged = h.Prefs(OrvoIAPStoreListener::GRANT_LEDGER_KEY);
        for (int run = 0; run < 2; ++run) {
            gh::Log::ClearLines();
            KillAndStart();
            h.Step(0.1);
            EXPECT_EQ(Money(), 0) << c.damaged << " run " << run;
            EXPECT_EQ(Total(), 0) << c.damaged;
            EXPECT_EQ(Unconfirmed(), 1u) << c.damaged;
            EXPECT_TRUE(h.Logged("(transaction " + paid.transactionID + ") is not granted now")) << c.damaged;
            EXPECT_EQ(h.Prefs(OrvoIAPStoreListener::GRANT_LEDGER_KEY), damaged) << "left for mending";
            int kept = 0;
            for (const std::string& key : gh::Prefs::Keys())
                kept += key.starts_with(gh::DamagedRecords::Prefix(OrvoIAPStoreListener::GRANT_LEDGER_KEY)) &&
                        h.Prefs(key) == damaged;
            EXPECT_EQ(kept, 1) << c.damaged << ": kept aside once";
        }
        SetLedger(c.mended, paid.transactionID);
        ASSERT_TRUE(gh::Prefs::Save());
        KillAndStart();
        h.Step(0.1);
        EXPECT_EQ(Money(), c.money) << c.damaged << " mended as " << c.mended;
        EXPECT_EQ(Unconfirmed(), 0u) << c.damaged;
        KillAndStart();
        h.Step(1);
        EXPECT_EQ(Money(), c.money) << c.damaged << ": granted again";
    }
}

// What is bought while the ledger is damaged cannot be in it: it is granted at once, and its
// mark, kept beside the damaged ledger, joins the ledger once mended.
TEST_F(ShopTest, APurchaseMadeWhileTheLedgerIsDamagedIsGrantedOnce) {
    gh::Prefs::SetString(OrvoIAPStoreListener::GRANT_LEDGER_KEY, "{damaged");
    Start();
    OpenShop();
    ASSERT_TRUE(h.Tap(Row(kLarge)));
    const gh::Product paid = gh::SimulatedStore::Instance().unconfirmed().at(0);
    h.Step(1);
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_EQ(h.Prefs(OrvoIAPStoreListener::GRANT_LEDGER_KEY), "{damaged");
    // The store hands it over once more (it lost the confirmation), now, at the next start, and
    // after the ledger is mended.
    auto handOver = [&] {
        h.Find<OrvoIAPStoreListener>()->ProcessPurchase(paid);
        h.Step(0.1);
    };
    handOver();
    EXPECT_EQ(Money(), 300);
    KillAndStart();
    handOver();
    EXPECT_EQ(Money(), 300) << "at the next start";
    gh::Prefs::SetString(OrvoIAPStoreListener::GRANT_LEDGER_KEY, "{}");
    ASSERT_TRUE(gh::Prefs::Save());
    KillAndStart();
    handOver();
    EXPECT_EQ(Money(), 300) << "once mended";
    EXPECT_EQ(Marked(), std::set<std::string>{paid.transactionID});
    EXPECT_FALSE(gh::Prefs::HasKey(OrvoIAPStoreListener::INTERIM_LEDGER_KEY));
}

// A mark may go once the store cannot hand its purchase over again: confirmed and older than the
// store's redelivery window (30 days here). Marks of earlier versions have no time: they count
// from the start that first reads them.
TEST_F(ShopTest, TheLedgerDropsAMarkOnceItsPurchaseCannotComeBack) {
    constexpr double kDay = 86400, kNow = 1.8e9;
    gh::DeviceClock::SetNowOverride(kNow);
    // Two granted purchases the store still holds from long ago: the game stopped before it
    // confirmed them. The first one handed over must not drop the mark of the second.
    std::ofstream(h.dataDir() / gh::SimulatedStore::kTransactionsFile) << nlohmann::json{
        {"unconfirmed",
         {{{"id", kSmall}, {"transactionID", "held-a"}}, {{"id", kSmall}, {"transactionID", "held-b"}}}}};
    const nlohmann::json ledger = {{"earlier", 2},
                                   {"recent", {{"step", 2}, {"time", kNow - 10 * kDay}}},
                                   {"expired", {{"step", 2}, {"time", kNow - 31 * kDay}}},
                                   {"held-a", {{"step", 2}, {"time", kNow - 40 * kDay}}},
                                   {"held-b", {{"step", 2}, {"time", kNow - 40 * kDay}}}};
    gh::Prefs::SetString(OrvoIAPStoreListener::GRANT_LEDGER_KEY, ledger.dump());
    Start();
    h.Step(0.1);
    EXPECT_EQ(Money(), 0) << "both were granted before";
    EXPECT_EQ(Unconfirmed(), 0u);
    EXPECT_EQ(Marked(), (std::set<std::string>{"earlier", "held-a", "held-b", "recent"}));

    gh::DeviceClock::SetNowOverride(kNow + 31 * kDay);
    OpenShop();
    ASSERT_TRUE(h.Tap(Row(kSmall)));
    const std::string bought = gh::SimulatedStore::Instance().unconfirmed().at(0).transactionID;
    h.Step(1);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(Marked(), std::set<std::string>{bought});
}

}  // namespace
