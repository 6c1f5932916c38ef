/*
 * Checks how tickets and diamonds are gained and spent, with the controllers running in a test
 * harness. The tables and stored records are written first, then the controllers that read them
 * are loaded, the trusted date is set, and frames or seconds run. Results are read from the
 * running controllers and often also from the JSON they stored, so a change that is shown but not
 * saved fails. Screens are small scenes written as JSON text, whose objects refer to each other by
 * id.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/Network.h"
#include "engine/io/Prefs.h"
#include "engine/services/SimulatedAdvertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/economy/DiamondExchangeRecepter.h"
#include "outgame/economy/GetOneDayRewardDiamond.h"
#include "tests/outgame/OutGameFixture.h"

namespace {

using namespace outgametest;
using Orvo::WVRNEscape::DiamondExchangeRecepter;

constexpr const char* kEscapeKey = "EscapeUserSaveDataStoreKey";
constexpr const char* kOutGameKey = "OutGameUserSaveDataStoreKey";
constexpr double kHour = 3600, kDay = 86400;

// 2026-12-25 10:00:00 in Tokyo, the zone the tests run in.
double Tokyo(int day, int hour, int minute, int second = 0) {
    // Year and month are fixed, so only the day and time vary. Tokyo(25, 23, 59) and Tokyo(26, 0,
    // 0) are 60 seconds apart yet on two calendar days, which the daily tests build on.
    return gh::DeviceClock::FromLocal({2026, 12, day, hour, minute, second, 0});
}
const double kNow = Tokyo(25, 10, 0);

// An absent value comes back as an empty string, which atof turns into 0, so a time that was never
// stored fails a comparison with a date near kNow.
double StoredNumber(const gh::test::Harness& h, const char* key, const char* pointer) {
    return std::atof(Stored(h, key, pointer).c_str());
}

// The name is the object's id too, and its text gets that id with Body added: Confirm owns
// ConfirmBody. Dialogs in one scene therefore need different names.
std::string DialogObject(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "id": ")" + name +
           R"(", "active": false, "rect": {"size": [600, 400]}, "components": [{"type": "Image"},
        {"type": "Dialog", "bodyText": {"ref": ")" +
           name + R"(Body", "component": "Text"}}], "children": [
        {"name": "Body", "id": ")" +
           name + R"(Body", "rect": {"size": [500, 100]}, "components": [{"type": "Text"}]}]})";
}

// A path that leads to no object counts as closed. Only the object's own active flag is read, not
// those of its parents.
bool Open(const gh::test::Harness& h, const std::string& path) {
    gh::GameObject* go = h.FindPath(path);
    return go && go->activeSelf();
}

}  // namespace

// Recovery moves the base on by whole days and keeps the rest. With 3 tickets and a base 25 hours
// back, the count goes to 4 and the base to 1 hour back, so the next ticket is 23 hours away. With
// 1 ticket and 97 hours, four days bring it to 5 and again leave 1 hour.
TEST(TicketRecovery, OneTicketADayWhileBelowFiveAndTheBaseFollowsTheClockWhenFull) {
    struct Case {
        const char* what;
        int tickets;
        double base;
        double seconds;
        int after;
        double newBase;  // NAN: the clock at the check
    };
    const double clock = NAN;
    // A stock of 5 or more gains nothing, and 8 is not cut down to 5. Its ten-day-old base moves
    // up to the present, so days spent full do not pile up as tickets.
    for (const Case& c : {Case{"25 hours ago", 3, kNow - 25 * kHour, 1.1, 4, kNow - 1 * kHour},
                          Case{"four days and more", 1, kNow - 4 * kDay - kHour, 4.1, 5, kNow - kHour},
                          Case{"full stock", 5, kNow - 10 * kDay, 1.1, 5, clock},
                          Case{"above the cap", 8, kNow - 10 * kDay, 1.1, 8, clock},
                          Case{"23 hours ago", 4, kNow - 23 * kHour, 3.1, 4, kNow - 23 * kHour}}) {
        gh::test::Harness h;
        WriteTables(h);
        StoreProgress(0, c.tickets, 1, c.base);
        LoadControllers(h);
        SetTrustedNow(kNow);
        h.Step(c.seconds);
        EXPECT_EQ(EscapeOut()->GetTicketCount(), c.after) << c.what;
        // The trusted clock runs on with the steps, so a base that follows it ends near kNow +
        // seconds. It is set at a check somewhat before the step ends, hence the tolerance of 1.1;
        // a base moved by whole days is exact and gets 0.001.
        const double want = std::isnan(c.newBase) ? kNow + c.seconds : c.newBase;
        EXPECT_NEAR(StoredNumber(h, kEscapeKey, "/pastRecoverTicketTime"), want,
                    std::isnan(c.newBase) ? 1.1 : 0.001)
            << c.what;
    }
}

TEST(TicketRecovery, TheNextTicketComesOneIntervalAfterTheBase) {
    gh::test::Harness h;
    WriteTables(h);
    // The full stock makes the first check move this base of 0 to about 10:00. Were it left at 0,
    // the drop to 4 below would be refilled at once.
    StoreProgress(0, 5, 1, 0);
    LoadControllers(h);
    SetTrustedNow(kNow);
    h.Step(1.1);
    EscapeOut()->SetTicketCount(4);  // a quest started at 10:00 from a full stock
    // Three seconds short of a day plus the step of 1.1 ends 1.9 seconds before 10:00, so no
    // ticket may come yet. The later try ends 2.1 seconds past 10:00, which covers a base set up
    // to 1.1 seconds late.
    SetTrustedNow(kNow + kDay - 3);
    h.Step(1.1);
    EXPECT_EQ(EscapeOut()->GetTicketCount(), 4);
    SetTrustedNow(kNow + kDay + 1);
    h.Step(1.1);
    EXPECT_EQ(EscapeOut()->GetTicketCount(), 5) << "at the first tick after 10:00 the next day";
}

TEST(TicketRecovery, WithoutATrustedDateNothingChangesAndNothingIsWritten) {
    for (bool offline : {true, false}) {
        gh::test::Harness h;
        WriteTables(h);
        // After 25 hours a ticket would be due, so a count that stays at 3 shows that the missing
        // date held it back.
        StoreProgress(0, 3, 1, kNow - 25 * kHour);
        // Taken before the controllers load, so that a write during loading shows as well.
        const std::string before = h.Prefs(kEscapeKey);
        LoadControllers(h);
        if (offline) {
            SetTrustedNow(kNow);
            gh::Network::ForceOffline(true);
        }  // else the date stays at year 1: not synchronised yet
        h.Step(3);
        EXPECT_EQ(EscapeOut()->GetTicketCount(), 3) << (offline ? "offline" : "unsynchronised");
        EXPECT_EQ(h.Prefs(kEscapeKey), before);
    }
}

TEST(DailyRewards, ADayCheckIsDueOnAnotherLocalCalendarDay) {
    struct Case {
        const char* what;
        double last, now;
        bool due;
    };
    // Only the calendar day counts, not the hours between. From 23:59 to 00:01 is two minutes and
    // the reward is due; from 00:01 to 23:59 is almost 24 hours and it is not. A last time in the
    // future is also another day, so it does not lock the reward.
    for (const Case& c :
         {Case{"over midnight", Tokyo(24, 23, 59), Tokyo(25, 0, 1), true},
          Case{"the same day", Tokyo(25, 0, 1), Tokyo(25, 23, 59), false}, Case{"never taken", 0, kNow, true},
          Case{"in the future", kNow + kDay, kNow, true}}) {
        gh::test::Harness h;
        WriteTables(h);
        StoreOutGame(0, "[]", c.last, c.last);
        LoadControllers(h);
        SetTrustedNow(c.now);
        EXPECT_EQ(OutGame()->Repository()->ShowAbleRewardDiamond(), c.due) << c.what;
        EXPECT_EQ(OutGame()->RecoverAbleTicket(), c.due) << c.what;
        EXPECT_EQ(OutGame()->ShowAbleRewardDiamond(), c.due) << c.what;
        gh::SimulatedAdvertising::Instance().SetReady(false);
        EXPECT_FALSE(OutGame()->ShowAbleRewardDiamond()) << c.what << ": no ready placement, no offer";
        // Made ready again so that the refusals after this come from the lost network alone.
        gh::SimulatedAdvertising::Instance().SetReady(true);
        gh::Network::ForceOffline(true);
        EXPECT_FALSE(OutGame()->RecoverAbleTicket()) << c.what;
        EXPECT_FALSE(OutGame()->ShowAbleRewardDiamond()) << c.what;
    }
}

// The top-up fills the stock up to 5 and takes nothing away: 2 becomes 5 and the dialog shows the
// difference, ×3, while 5 and 7 stay and no dialog opens.
TEST(DailyRewards, TheTopUpFillsToFiveOnceADayAndShowsWhatItGave) {
    struct Case {
        int tickets;
        bool dialog;
        int after;
    };
    for (const Case& c : {Case{2, true, 5}, Case{7, false, 7}, Case{5, false, 5}}) {
        gh::test::Harness h;
        WriteTables(h);
        StoreProgress(0, c.tickets);
        LoadControllers(h);
        SetTrustedNow(kNow);
        WriteScreen(h, "Home", DialogObject("Recovered") + R"(, {"name": "TopUp", "components": [
            {"type": "RecoverTicektModule", "recoverTicektDealog": {"ref": "Recovered", "component": "Dialog"}}]})");
        h.Load("Home");
        h.Frames(2);
        EXPECT_EQ(EscapeOut()->GetTicketCount(), c.after) << c.tickets;
        EXPECT_EQ(Open(h, "Recovered"), c.dialog) << c.tickets;
        if (c.dialog) {
            EXPECT_EQ(h.FindPath("Recovered/Body")->GetComponent<gh::Text>()->text, "×3");
        }
        // Holds for 5 and 7 too: a day on which nothing was given is used up all the same, so
        // dropping to 1 ticket later that day brings no top-up.
        EXPECT_NEAR(StoredNumber(h, kOutGameKey, "/pastGetRecoverTicketTime"), kNow, 0.1)
            << "the day's top-up is used";

        EscapeOut()->SetTicketCount(1);
        h.Load("Home");  // the screen opened again the same day
        h.Frames(2);
        EXPECT_EQ(EscapeOut()->GetTicketCount(), 1) << "once a day";
        // The scene is not loaded again here, so the module has to notice the new day while its
        // screen stays open.
        SetTrustedNow(Tokyo(26, 0, 0, 1));
        h.Frames(2);
        EXPECT_EQ(EscapeOut()->GetTicketCount(), 5) << "again after midnight";
    }
}

// The scene starts the panel at x 896, its hidden place; 338 is where it stands while the reward
// is offered. The steps of 1.1 seconds give the check and the slide time to finish.
TEST(DailyRewards, TheDiamondPanelSlidesInAndTheConfirmedRewardIsGrantedOnce) {
    gh::test::Harness h;
    WriteTables(h);
    LoadControllers(h);
    SetTrustedNow(Tokyo(25, 23, 59));
    WriteScreen(
        h, "Home",
        R"({"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "id": "panel", "position": [896, 0], "rect": {"size": [400, 200]}, "components": [
            {"type": "GetOneDayRewardDiamond", "button": {"ref": "take", "component": "Button"},
             "confirmDialog": {"ref": "Confirm", "component": "Dialog"}, "getResultDialog": {"ref": "Result", "component": "Dialog"}}],
         "children": [{"name": "Take", "id": "take", "position": [-200, 0], "rect": {"size": [300, 150]}, "components": [{"type": "Image"}, {"type": "Button"}]}]},
        )" + DialogObject("Confirm") +
            ", " + DialogObject("Result") + "]}");
    h.Load("Home");
    h.Step(1.1);
    gh::GameObject* panel = h.FindPath("Canvas/Panel");
    EXPECT_FLOAT_EQ(panel->transform()->localPosition.x, 338);
    ASSERT_TRUE(h.Tap("Canvas/Panel/Take"));
    EXPECT_TRUE(Open(h, "Canvas/Confirm"));
    h.FindPath("Canvas/Confirm")->GetComponent<Dialog>()->SelectNegative();
    h.Step(1.1);
    EXPECT_EQ(OutGame()->CurrentMoney(), 0) << "declined";
    EXPECT_FLOAT_EQ(panel->transform()->localPosition.x, 338) << "still offered";

    ASSERT_TRUE(h.Tap("Canvas/Panel/Take"));
    // Agreeing twice in a row, as a quick double tap might, must pay one diamond. No frame is run
    // in between, so the second call has to be turned away at once.
    h.FindPath("Canvas/Confirm")->GetComponent<Dialog>()->SelectPostive();
    h.FindPath("Canvas/Confirm")->GetComponent<Dialog>()->SelectPostive();
    EXPECT_EQ(OutGame()->CurrentMoney(), 1) << "granted at once, once";
    EXPECT_TRUE(Open(h, "Canvas/Result"));
    // The two steps of 1.1 seconds have moved the clock about 2.2 seconds past 23:59, which the
    // tolerance of 3 allows for.
    EXPECT_NEAR(StoredNumber(h, kOutGameKey, "/pastWatchRewardDiamondTime"), Tokyo(25, 23, 59), 3);
    h.Step(1.1);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition.x, 896);
    EXPECT_FALSE(h.FindPath("Canvas/Panel/Take")->GetComponent<gh::Button>()->interactable);

    SetTrustedNow(Tokyo(26, 0, 0));  // a minute later, after midnight
    h.Step(1.1);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition.x, 338);
    gh::Network::ForceOffline(true);
    h.Step(1.1);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition.x, 896) << "offline: hidden";
}

// Offline or before the date is trusted, a panel with a waiting line shows that line in place
// of its button; once the reward is due the button comes back, and once taken the panel goes.
TEST(DailyRewards, TheDiamondPanelSaysWhenTheRewardWaitsForAConnection) {
    gh::test::Harness h;
    WriteTables(h);
    LoadControllers(h);
    gh::Network::ForceOffline(true);
    SetTrustedNow(Tokyo(25, 12, 0));
    WriteScreen(
        h, "Home",
        R"({"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "id": "panel", "position": [896, 0], "rect": {"size": [400, 200]}, "components": [
            {"type": "GetOneDayRewardDiamond", "button": {"ref": "take", "component": "Button"}, "waitingDisplay": {"ref": "wait"},
             "confirmDialog": {"ref": "Confirm", "component": "Dialog"}, "getResultDialog": {"ref": "Result", "component": "Dialog"}}],
         "children": [{"name": "Take", "id": "take", "rect": {"size": [300, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]},
                      {"name": "Wait", "id": "wait", "active": false, "rect": {"size": [300, 100]}, "components": [{"type": "Text", "text": "w"}]}]},
        )" + DialogObject("Confirm") +
            ", " + DialogObject("Result") + "]}");
    h.Load("Home");
    gh::GameObject* panel = h.FindPath("Canvas/Panel");
    // Each state gets 1.1 seconds to settle. The waiting line and the button are checked as
    // opposites, also while the panel is out at 896.
    auto shows = [&](const char* what, float x, bool waiting) {
        h.Step(1.1);
        EXPECT_FLOAT_EQ(panel->transform()->localPosition.x, x) << what;
        EXPECT_EQ(h.FindPath("Canvas/Panel/Wait")->activeSelf(), waiting) << what;
        EXPECT_EQ(h.FindPath("Canvas/Panel/Take")->activeSelf(), !waiting) << what;
    };
    // The panel comes in although nothing can be taken yet; in the test before, which sets no
    // waitingDisplay, the same loss of network hides it.
    shows("offline", 338, true);
    gh::Network::ForceOffline(false);
    shows("online, due", 338, false);
    EXPECT_TRUE(h.FindPath("Canvas/Panel/Take")->GetComponent<gh::Button>()->interactable);
    ASSERT_TRUE(h.Tap("Canvas/Panel/Take"));
    h.FindPath("Canvas/Confirm")->GetComponent<Dialog>()->SelectPostive();
    EXPECT_EQ(OutGame()->CurrentMoney(), 1);
    shows("taken today", 896, false);
    // A date of 0 counts as no trusted date. The panel returns with its waiting line although
    // today's reward is taken, but the button stays away and the diamonds stay at 1.
    SetTrustedNow(0);
    shows("no trusted date", 338, true);
    EXPECT_EQ(OutGame()->CurrentMoney(), 1);
}

TEST(DiamondExchange, RowsShowTheTableAndAnExchangePaysForWhatItGives) {
    struct Case {
        const char* what;
        size_t row;
        int money;
        int moneyAfter, ticketsAfter;
        const char* items;
        bool complete;
    };
    // The rows give 3 tickets for 3, story item 7 for 5 and, for the unknown kind, nothing for 1.
    // From 5 diamonds that leaves 2 with 8 tickets, 0 with item 7 recorded, and 4. A price may use
    // up the last diamond, but 4 against 5 changes nothing and opens the other dialog.
    for (const Case& c :
         {Case{"tickets above the cap", 0, 5, 2, 8, "[]", true},
          Case{"a story item", 1, 5, 0, 5, "[7]", true}, Case{"an unknown kind", 2, 5, 4, 5, "[]", true},
          Case{"too few diamonds", 1, 4, 4, 5, "[]", false}}) {
        gh::test::Harness h;
        WriteTables(h);
        StoreProgress(0, 5);
        StoreOutGame(c.money);
        LoadControllers(h);
        h.Write("templates/ExchangeRow.json",
                R"({"name": "Row", "id": "row", "rect": {"size": [900, 200]}, "components": [
            {"type": "DiamondItemView", "purchaseButton": {"ref": "buy", "component": "Button"},
             "titleText": {"ref": "title", "component": "Text"}, "descriptionText": {"ref": "text", "component": "Text"},
             "priceText": {"ref": "price", "component": "Text"}}], "children": [
            {"name": "Title", "id": "title", "components": [{"type": "Text"}]},
            {"name": "Text", "id": "text", "components": [{"type": "Text"}]},
            {"name": "Buy", "id": "buy", "rect": {"size": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}],
             "children": [{"name": "Price", "id": "price", "components": [{"type": "Text"}]}]}]})");
        // Money and Tickets are separate views, not wired to the exchange, so their texts show
        // whether a purchase reaches the rest of the open screen.
        WriteScreen(
            h, "Exchange",
            R"({"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Rows", "id": "rows", "rect": {"size": [900, 900]}, "components": [{"type": "GridLayoutGroup", "cellSize": [900, 200]}]},
            {"name": "Money", "id": "money", "components": [{"type": "Text"}, {"type": "CurrentMoneyView", "moneyText": {"ref": "money", "component": "Text"}}]},
            {"name": "Tickets", "id": "tickets", "components": [{"type": "Text"}, {"type": "TicketCountRecepter", "ticketCountText": {"ref": "tickets", "component": "Text"}}]},
            )" + DialogObject("Short") +
                ", " + DialogObject("Done") + R"(]},
          {"name": "Exchange", "components": [{"type": "DiamondExchangeRecepter",
            "diamondItemView": {"template": "templates/ExchangeRow", "component": "DiamondItemView"}, "itemParent": {"ref": "rows"},
            "notEnoughMoneyDialog": {"ref": "Short", "component": "Dialog"},
            "compleatDiamondExchangeDialog": {"ref": "Done", "component": "Dialog"}}]})");
        h.Load("Exchange");
        h.Frames(1);
        auto* exchange = h.Find<DiamondExchangeRecepter>();
        // Ends the test on failure, because the row index below would otherwise reach past a list
        // that came out short.
        ASSERT_EQ(exchange->itemViews.size(), 3u);
        auto& view = exchange->itemViews[c.row];
        EXPECT_EQ(view->priceText->text, std::to_string(view->Product().ExchangeDiamondCount()) + "個");
        EXPECT_EQ(view->titleText->text, view->Product().Name());
        view->purchaseButton->onClick.Invoke();
        h.Frames(1);
        EXPECT_EQ(OutGame()->CurrentMoney(), c.moneyAfter) << c.what;
        EXPECT_EQ(EscapeOut()->GetTicketCount(), c.ticketsAfter) << c.what;
        EXPECT_EQ(Stored(h, kOutGameKey, "/PurchasedShopItems"), c.items) << c.what;
        EXPECT_EQ(Open(h, "Canvas/Done"), c.complete) << c.what;
        EXPECT_EQ(Open(h, "Canvas/Short"), !c.complete) << c.what;
        if (c.complete) {
            EXPECT_EQ(h.FindPath("Canvas/Done/Body")->GetComponent<gh::Text>()->text,
                      view->Product().Name() + "をダイヤ" +
                          std::to_string(view->Product().ExchangeDiamondCount()) + "と交換しました。");
        }
        EXPECT_EQ(h.FindPath("Canvas/Money")->GetComponent<gh::Text>()->text, std::to_string(c.moneyAfter));
        EXPECT_EQ(h.FindPath("Canvas/Tickets")->GetComponent<gh::Text>()->text,
                  std::to_string(c.ticketsAfter));
        // False only for the story item that was bought. After a failed try the same row stays
        // usable, so the player can return with enough diamonds; the other kinds stay open after a
        // purchase.
        EXPECT_EQ(view->purchaseButton->interactable, c.row != 1 || !c.complete)
            << c.what << ": a story item once";
    }
}

// With the confirm dialog, an exchange the player can pay for is asked about, and nothing is
// spent or granted unless the player agrees.
TEST(DiamondExchange, DiamondsAreSpentOnlyOnceThePlayerAgrees) {
    // Back has to count as a refusal just like the declining button: the diamonds stay at 5 and
    // the row can be tapped again.
    for (Answer answer : {Answer::Decline, Answer::Back, Answer::Agree}) {
        const bool agreed = answer == Answer::Agree;
        gh::test::Harness h;
        WriteTables(h);
        StoreProgress(0, 5);
        // Exactly the price of the story item, which is enough for the question to be asked;
        // agreeing leaves 0.
        StoreOutGame(5);
        LoadControllers(h);
        h.Write("templates/ExchangeRow.json", R"({"name": "Row", "id": "row", "components": [
            {"type": "DiamondItemView", "purchaseButton": {"ref": "row", "component": "Button"}}, {"type": "Image"}, {"type": "Button"}]})");
        WriteScreen(
            h, "Exchange",
            R"({"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Rows", "id": "rows"}, )" +
                DialogObject("Done") + ", " + ConfirmDialogObject("Ask") + R"(]},
            {"name": "Exchange", "components": [{"type": "DiamondExchangeRecepter",
            "diamondItemView": {"template": "templates/ExchangeRow", "component": "DiamondItemView"}, "itemParent": {"ref": "rows"},
            "compleatDiamondExchangeDialog": {"ref": "Done", "component": "Dialog"},
            "confirmDialog": {"ref": "Ask", "component": "ConfirmDialog"}}]})");
        h.Load("Exchange");
        h.Frames(1);
        auto* exchange = h.Find<DiamondExchangeRecepter>();
        exchange->itemViews[1]->purchaseButton->onClick.Invoke();  // the story item, 5 diamonds
        h.Frames(1);
        EXPECT_EQ(OutGame()->CurrentMoney(), 5) << "nothing spent while asking";
        EXPECT_EQ(h.FindPath("Canvas/Ask/Body")->GetComponent<gh::Text>()->text,
                  "「番人の手記」をダイヤ5個と交換しますか？");
        AnswerDialog(h, "Canvas/Ask", answer);
        EXPECT_EQ(OutGame()->CurrentMoney(), agreed ? 0 : 5) << AnswerName(answer);
        EXPECT_EQ(Stored(h, kOutGameKey, "/PurchasedShopItems"), agreed ? "[7]" : "[]") << AnswerName(answer);
        EXPECT_EQ(Open(h, "Canvas/Done"), agreed) << AnswerName(answer);
        EXPECT_EQ(exchange->itemViews[1]->purchaseButton->interactable, !agreed) << AnswerName(answer);
    }
}

// A keepsake is had once: its exchange records it for the extras and closes its row, also on the
// next visit, and a second exchange takes nothing.
TEST(DiamondExchange, AKeepsakeIsTakenOnceAndKeptForTheExtras) {
    gh::test::Harness h;
    WriteTables(h);
    // Replaces the table from WriteTables before the controllers load. The row's id 1 and value 4
    // differ, so the stored list [4] shows that the value is what gets recorded.
    h.Write("assets/OutGameDataStore.json", R"({"type": "OutGameDataStore", "fields": {"shopItemVOs": [
        {"id": 1, "名称": "絵はがき", "交換ダイヤ": 2, "商品説明": "港", "タイプ": "おまけ", "値": 4}]}})");
    StoreOutGame(5);
    LoadControllers(h);
    h.Write("templates/ExchangeRow.json", R"({"name": "Row", "id": "row", "components": [
        {"type": "DiamondItemView", "purchaseButton": {"ref": "row", "component": "Button"}}, {"type": "Image"}, {"type": "Button"}]})");
    WriteScreen(
        h, "Exchange",
        R"({"name": "Rows", "id": "rows"}, {"name": "Exchange", "components": [{"type": "DiamondExchangeRecepter",
        "diamondItemView": {"template": "templates/ExchangeRow", "component": "DiamondItemView"}, "itemParent": {"ref": "rows"}}]})");
    h.Load("Exchange");
    auto* exchange = h.Find<DiamondExchangeRecepter>();
    exchange->itemViews[0]->purchaseButton->onClick.Invoke();
    EXPECT_EQ(OutGame()->CurrentMoney(), 3);
    EXPECT_EQ(Stored(h, "KeepsakesKey", "/owned"), "[4]");
    EXPECT_FALSE(exchange->itemViews[0]->purchaseButton->interactable);
    // Called past the disabled button, so the rule has to hold in the exchange itself. The 3
    // diamonds left would still pay the price of 2, so a lack of money cannot be what stops it.
    exchange->Exchange(exchange->itemViews[0]->Product());
    EXPECT_EQ(OutGame()->CurrentMoney(), 3) << "had once";
    // Loading builds the screen anew, so the component is looked up again; the earlier pointer
    // belongs to the scene that was left.
    h.Load("Exchange");
    h.Frames(1);
    EXPECT_FALSE(h.Find<DiamondExchangeRecepter>()->itemViews[0]->purchaseButton->interactable)
        << "next visit";
}

TEST(DiamondExchange, AStoryItemAlreadyOwnedCannotBeExchangedAgain) {
    gh::test::Harness h;
    WriteTables(h);
    // Item 7 is owned before the screen opens, and 20 diamonds are four times its price, so
    // ownership and not a lack of money has to close the row.
    StoreOutGame(20, "[7]");
    LoadControllers(h);
    h.Write("templates/ExchangeRow.json", R"({"name": "Row", "id": "row", "components": [
        {"type": "DiamondItemView", "purchaseButton": {"ref": "row", "component": "Button"}}, {"type": "Image"}, {"type": "Button"}]})");
    WriteScreen(
        h, "Exchange",
        R"({"name": "Rows", "id": "rows"}, {"name": "Exchange", "components": [{"type": "DiamondExchangeRecepter",
        "diamondItemView": {"template": "templates/ExchangeRow", "component": "DiamondItemView"}, "itemParent": {"ref": "rows"}}]})");
    h.Load("Exchange");
    auto* exchange = h.Find<DiamondExchangeRecepter>();
    ASSERT_EQ(exchange->itemViews.size(), 3u);
    EXPECT_TRUE(exchange->itemViews[0]->purchaseButton->interactable);
    EXPECT_FALSE(exchange->itemViews[1]->purchaseButton->interactable);
    exchange->Exchange(exchange->itemViews[1]->Product());
    EXPECT_EQ(OutGame()->CurrentMoney(), 20);
}
