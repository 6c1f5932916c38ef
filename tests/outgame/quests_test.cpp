/*
 * Checks which quests a player may open, how sheet rows become quests and shop items, and how the
 * episode screen charges tickets and changes scene. The first tests work on a bare
 * OutGameDataStore, then one asks the controller after loading an empty scene. The EpisodeScreen
 * tests write tables, a scene and a progress record, load the scene, let the buttons appear and
 * then tap or invoke them. Tables, scene and progress must all be written before the load, since
 * the screen reads them as it starts. Outcomes are read from the scene's objects, the active
 * scene's name and the saved record.
 */
#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "outgame/controller/OutGameDataStore.h"
#include "outgame/quests/CanvasEpisodeView.h"
#include "tests/outgame/OutGameFixture.h"

namespace {

using namespace outgametest;
using Orvo::WVRNEscape::CanvasEpisodeView;
using Orvo::WVRNEscape::EpisodeButton;
using Orvo::WVRNEscape::EpisodeCanvasState;
using Orvo::WVRNEscape::ItemType;
using Orvo::WVRNEscape::OutGameDataStore;
using Orvo::WVRNEscape::QuestVO;
using Orvo::WVRNEscape::ShopItemVO;

// Keeps the order of the list, so a comparison against the result checks sorting as well as
// membership. The pointers are borrowed from a store, which has to outlive the call.
std::vector<int> Ids(const std::vector<const Orvo::WVRNEscape::IQuestVO*>& quests) {
    std::vector<int> ids;
    for (auto* q : quests) ids.push_back(q->ID());
    return ids;
}

// Fills questList directly, without an import, in exactly the order given; that lets a test start
// from an unsorted or empty table.
OutGameDataStore StoreOf(std::vector<int> ids) {
    OutGameDataStore store;
    for (int id : ids) store.questList.emplace_back(id, "q" + std::to_string(id), 1, id, "", 0);
    return store;
}

// The episode screen: a continue panel, the episode-select and back buttons, the container of
// quest buttons and the not-enough-ticket dialog; with `ask`, the confirm dialog "Canvas/Ask".
void WriteEpisodeScreen(gh::test::Harness& h, bool ask = false) {
    WriteDestinations(h);
    // The layout places the root; what rises are the pieces inside it.
    h.Write("templates/QuestButton.json", R"({"name": "QuestButton", "rect": {"size": [600, 120]},
      "components": [
        {"type": "EpisodeButton", "sceneLoadButton": {"ref": "b", "component": "Button"},
         "nesessaryTicketDisplay": {"ref": "badge"}, "nesessaryTicketCount": {"ref": "count", "component": "Text"},
         "clearedDisplay": {"ref": "cleared"}}],
      "children": [
        {"name": "Face", "id": "b", "rect": {"size": [600, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Label", "position": [0, 0], "rect": {"size": [500, 80]}, "components": [{"type": "Text", "raycastTarget": false}]},
        {"name": "Badge", "id": "badge", "position": [250, 0], "rect": {"size": [80, 80]}, "components": [{"type": "Image", "raycastTarget": false}],
         "children": [{"name": "Count", "id": "count", "rect": {"size": [80, 80]}, "components": [{"type": "Text", "raycastTarget": false}]}]},
        {"name": "Cleared", "id": "cleared", "active": false, "position": [-250, 0], "rect": {"size": [80, 80]}, "components": [{"type": "Image", "raycastTarget": false}]}]})");
    // The scene text is joined from raw pieces so that the dialog object and the view's
    // confirmDialog reference come and go together. Without `ask` neither is written, and the view
    // runs with no confirm dialog. The optional object brings its own leading comma and the
    // optional reference its trailing one, which keeps the JSON valid both ways.
    WriteScene(
        h, "10_Episode",
        R"({"name": "Canvas", "rect": {"size": [1080, 1920]}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Continue", "id": "panel", "children": [
            {"name": "Button", "id": "continue", "position": [0, 200], "rect": {"size": [400, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]}]},
        {"name": "Select", "id": "select", "position": [0, -200], "rect": {"size": [400, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Back", "id": "back", "position": [-400, 800], "rect": {"size": [160, 120]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Quests", "id": "quests", "position": [0, 400], "rect": {"size": [800, 800]}, "components": [{"type": "GridLayoutGroup", "cellSize": [600, 120]}]},
        {"name": "Dialog", "id": "dialog", "active": false, "rect": {"size": [600, 400]}, "components": [{"type": "Image"}, {"type": "Dialog"}]})" +
            (ask ? ", " + ConfirmDialogObject("Ask") : "") + R"(]},
      {"name": "Episode", "components": [{"type": "CanvasEpisodeView", )" +
            (ask ? R"("confirmDialog": {"ref": "Ask", "component": "ConfirmDialog"},)" : "") + R"(
        "continueButtonParent": {"ref": "panel"}, "continueButton": {"ref": "continue", "component": "Button"},
        "episodeSelectButton": {"ref": "select", "component": "Button"}, "backButton": {"ref": "back", "component": "Button"},
        "notEnoughTicketDialog": {"ref": "dialog", "component": "Dialog"}, "episodeButtonParent": {"ref": "quests"},
        "episodeButtonTemplate": {"template": "templates/QuestButton", "component": "EpisodeButton"}}]})");
}

// Opens the episode screen for a player with the given progress, past the buttons' second. The
// record is stored first: the screen reads it when it starts.
CanvasEpisodeView* OpenEpisodes(gh::test::Harness& h, int highest, int tickets, int selected = 1,
                                bool ask = false) {
    WriteEpisodeScreen(h, ask);
    StoreProgress(highest, tickets, selected);
    h.Load("10_Episode");
    h.Step(1.1);
    // The view belongs to the loaded scene. Once a test causes a scene change it has to look the
    // view up again instead of using this pointer.
    return h.Find<CanvasEpisodeView>();
}

std::string ActiveScene() { return gh::SceneManager::GetActiveScene()->name; }

}  // namespace

// The rule has two halves: quests whose ID is at most the limit, in ascending order, or the single
// lowest quest when none qualifies. With {101, 102, 103} and limit 1 nothing is low enough, so 101
// alone comes back; {1, 2} with limit -5 gives 1 the same way. A limit past the end gives the
// whole table, and an empty table gives an empty list rather than an error.
TEST(Quests, UnlockedQuestsAreThoseUpToTheLimitOrElseTheLowest) {
    struct Case {
        std::vector<int> table;
        int limit;
        std::vector<int> unlocked;
    };
    for (const Case& c : {Case{{1, 2, 3, 4, 5}, 1, {1}}, Case{{1, 2, 3, 4, 5}, 4, {1, 2, 3, 4}},
                          Case{{5, 3, 1, 4, 2}, 5, {1, 2, 3, 4, 5}}, Case{{1, 2, 3}, 99, {1, 2, 3}},
                          Case{{101, 102, 103}, 1, {101}}, Case{{101, 102, 103}, 102, {101, 102}},
                          Case{{}, 1, {}}, Case{{1, 2}, -5, {1}}}) {
        OutGameDataStore store = StoreOf(c.table);
        EXPECT_EQ(Ids(store.GetUpOneQuestList(c.limit)), c.unlocked) << "limit " << c.limit;
    }
    // Two quests share ID 2 and are entered as b, a, c. Sorting has to move a to the front yet
    // leave b before c, so a sort that does not preserve the order of equal IDs could break this.
    OutGameDataStore ties;
    ties.questList = {QuestVO(2, "b", 1, 2, "", 0), QuestVO(1, "a", 1, 1, "", 0),
                      QuestVO(2, "c", 1, 3, "", 0)};
    std::vector<std::string> titles;
    for (auto* q : ties.QuestList()) titles.push_back(q->Title());
    EXPECT_EQ(titles, (std::vector<std::string>{"a", "b", "c"})) << "ascending ID, ties in sheet order";
}

// The argument is the highest cleared quest, and the limit is one more. With 0 cleared the limit
// is 1 and gives quest 1; with 3 it is 4 and gives four quests; with 5 it is 6, past the last row,
// and the result is the same five that GetQuestVOs returns.
TEST(Quests, TheControllerUnlocksOnePastTheHighestCleared) {
    gh::test::Harness h;
    WriteTables(
        h,
        QuestRows(
            {{1, "a", 1, 1, 0}, {2, "b", 1, 2, 0}, {3, "c", 1, 3, 0}, {4, "d", 2, 1, 0}, {5, "e", 2, 2, 0}}));
    WriteScene(h, "Screen", "");
    h.Load("Screen");
    EXPECT_EQ(Ids(OutGame()->GetUpOneQuestVOs(0)), (std::vector<int>{1}));
    EXPECT_EQ(Ids(OutGame()->GetUpOneQuestVOs(3)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Ids(OutGame()->GetUpOneQuestVOs(5)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(OutGame()->GetQuestVOs()), (std::vector<int>{1, 2, 3, 4, 5}));
}

// The text must match a member name character for character. Half-width katakana, a trailing
// space, a number and an empty text all end as NONE without an error, so a mistyped row looks the
// same as one that really says NONE.
TEST(Quests, TheKindOfAnExchangeRowIsItsExactMemberName) {
    struct Case {
        const char* text;
        ItemType type;
    };
    for (const Case& c :
         {Case{"チケット", ItemType::チケット}, Case{"ストーリー", ItemType::ストーリー},
          Case{"おまけ", ItemType::おまけ}, Case{"NONE", ItemType::NONE}, Case{"ﾁｹｯﾄ", ItemType::NONE},
          Case{"チケット ", ItemType::NONE}, Case{"1", ItemType::NONE}, Case{"", ItemType::NONE}})
        EXPECT_EQ(ShopItemVO(1, "n", 1, "", c.text, 0).ItemType(), c.type) << c.text;
}

// The column names decide which table a set of rows goes to: ticket and episode columns fill
// questList, the Japanese columns fill shopItemVOs. An import replaces its table instead of adding
// to it, which is why quest 9 is gone and the size is still 1. Numbers arrive as strings and are
// converted.
TEST(Quests, TheImportFillsTheTableItsHeaderNamesAndKeepsItOnABadRow) {
    OutGameDataStore store = StoreOf({9});
    store.ImportFromJsonRows(
        {R"({"id":"1","title":"T","quest":"1","episode":"2","text":"x","nesessaryTicket":"3"})"});
    ASSERT_EQ(store.questList.size(), 1u);
    EXPECT_EQ(store.questList[0].Episode(), 2);
    EXPECT_EQ(store.questList[0].NesessaryTicket(), 3);
    store.ImportFromJsonRows(
        {R"({"id":"1","名称":"N","交換ダイヤ":"3","商品説明":"D","タイプ":"チケット","値":"3"})"});
    ASSERT_EQ(store.shopItemVOs.size(), 1u);
    EXPECT_EQ(store.shopItemVOs[0].ExchangeDiamondCount(), 3);
    EXPECT_EQ(store.questList.size(), 1u) << "the other table stays";

    // Three ways to fail: no rows at all, a ticket count that is not a number, and a row whose
    // only column is the ID. Each must throw before the old table is touched. The bad rows carry
    // ID 2, so finding ID 1 afterwards shows that nothing was replaced.
    for (const std::vector<std::string>& rows : std::vector<std::vector<std::string>>{
             {}, {R"({"id":"2","title":"T","nesessaryTicket":"many"})"}, {R"({"id":"2"})"}}) {
        EXPECT_THROW(store.ImportFromJsonRows(rows), gh::ContentError);
        EXPECT_EQ(store.questList[0].ID(), 1) << "kept";
    }
}

// With 0 as the highest cleared quest the limit is 1, so one button is made. The continue panel is
// shown but its button is disabled, and the quest list stays hidden until Select swaps the two.
TEST(EpisodeScreen, ANewPlayerSeesOneQuestAndCannotContinue) {
    gh::test::Harness h;
    WriteTables(h);
    CanvasEpisodeView* view = OpenEpisodes(h, 0, 10);
    EXPECT_TRUE(h.FindPath("Canvas/Continue")->activeSelf());
    EXPECT_FALSE(h.FindPath("Canvas/Quests")->activeSelf());
    EXPECT_FALSE(h.FindPath("Canvas/Continue/Button")->GetComponent<gh::Button>()->interactable);
    ASSERT_EQ(view->episodeButtons.size(), 1u);
    EXPECT_EQ(view->episodeButtons[0]->QuestNumber(), 1);
    EXPECT_FALSE(view->episodeButtons[0]->nesessaryTicketDisplay->activeSelf())
        << "a free quest has no badge";

    ASSERT_TRUE(h.Tap("Canvas/Select"));
    EXPECT_FALSE(h.FindPath("Canvas/Continue")->activeSelf());
    EXPECT_TRUE(h.FindPath("Canvas/Quests")->activeSelf());
}

// Loads the scene itself instead of using OpenEpisodes, which would already have stepped past the
// moment being checked: no buttons at 0.9 s, all three at 1.1 s. A highest cleared quest of 2
// unlocks quests 1 to 3.
TEST(EpisodeScreen, ButtonsAreMadeAfterOneSecondLabelledAndRiseInTurn) {
    gh::test::Harness h;
    WriteTables(h);
    WriteEpisodeScreen(h);
    StoreProgress(2, 10, 1);
    h.Load("10_Episode");
    auto* view = h.Find<CanvasEpisodeView>();
    h.Step(0.9);
    EXPECT_TRUE(view->episodeButtons.empty());
    h.Step(0.2);
    ASSERT_EQ(view->episodeButtons.size(), 3u);
    // The button template holds two texts, the label and the ticket count inside the badge. The
    // search returns the first it meets, so the label has to stay ahead of the badge among the
    // children.
    std::vector<std::string> labels;
    for (auto& b : view->episodeButtons)
        labels.push_back(b->gameObject()->GetComponentInChildren<gh::Text>(true)->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"1-1 灯台", "1-2 倉庫", "1-3 時計塔"}));
    EXPECT_EQ(view->episodeButtons[2]->nesessaryTicketCount->text, "2");

    ASSERT_TRUE(h.Tap("Canvas/Select"));
    gh::Graphic* thirdImage = view->episodeButtons[2]->Button()->GetComponent<gh::Graphic>();
    gh::Transform* third = thirdImage->transform();
    // Select has just been tapped, so the button still sits at its starting point, 150 units below
    // its resting place. The resting height is worked out from that, which means this must be read
    // before any time is stepped.
    const float settledY = third->localPosition.y + 150;
    EXPECT_FLOAT_EQ(thirdImage->color.a, 0) << "faded out at first";
    h.Step(0.5);  // the third waits 0.6 s
    EXPECT_FLOAT_EQ(third->localPosition.y, settledY - 150);
    // This brings the total to 1.85 s since the tap: 0.6 s of waiting and up to 1.25 s for the
    // rise and fade. The end is compared with a small tolerance, while the untouched starting
    // position above is compared as equal.
    h.Step(0.6 + 0.75);
    EXPECT_NEAR(third->localPosition.y, settledY, 0.01);
    EXPECT_NEAR(thirdImage->color.a, 1, 0.01);
}

// Quest 3 costs two tickets and quest 1 is free. Five tickets become 3, exactly two become 0 and
// still start the quest, and one ticket opens the dialog with nothing taken. Having no tickets
// does not block the free quest.
TEST(EpisodeScreen, AQuestButtonPaysItsTicketsOrOpensTheDialog) {
    struct Case {
        int tickets, quest;
        bool starts;
        int left;
    };
    for (const Case& c :
         {Case{5, 3, true, 3}, Case{2, 3, true, 0}, Case{1, 3, false, 1}, Case{0, 1, true, 0}}) {
        gh::test::Harness h;
        WriteTables(h);
        CanvasEpisodeView* view = OpenEpisodes(h, 2, c.tickets);
        ASSERT_TRUE(h.Tap("Canvas/Select"));
        h.Step(2);
        // Quest IDs run from 1 without gaps and the buttons are in ID order, so quest n is at
        // index n - 1.
        EpisodeButton* button = view->episodeButtons[c.quest - 1].get();
        // Both presses go straight to the click event, without passing through a tap on the
        // screen. The first must already close the way for the second: from 5 tickets, paying
        // twice for quest 3 would leave 1 and not the expected 3.
        button->Button()->onClick.Invoke();
        button->Button()->onClick.Invoke();  // a second press while the stage start loads
        EXPECT_EQ(EscapeOut()->GetTicketCount(), c.left) << c.tickets << " tickets, quest " << c.quest;
        // A refused quest must not become the selected one, so the value stays at 1, the default
        // that OpenEpisodes stored.
        EXPECT_EQ(EscapeOut()->GetSelectedChapterID(), c.starts ? c.quest : 1);
        EXPECT_EQ(h.FindPath("Canvas/Dialog")->activeSelf(), !c.starts);
        h.Step(2);
        EXPECT_EQ(ActiveScene(), c.starts ? "02_StageStart" : "10_Episode");
    }
}

// Continuing takes the quest from the saved selection and not from a button. Quest 3 costs 2, so 5
// tickets become 3. With 1 ticket the screen stays put, and unlike a quest button it shows no
// dialog. Quest 9 is not among the unlocked quests: an error naming its ID is logged and no ticket
// is taken.
TEST(EpisodeScreen, ContinueStartsTheCurrentQuestWhenItIsUnlockedAndPaid) {
    struct Case {
        int tickets, selected;
        const char* scene;
        int left;
        bool logged;
    };
    for (const Case& c : {Case{5, 3, "02_StageStart", 3, false}, Case{1, 3, "10_Episode", 1, false},
                          Case{5, 9, "10_Episode", 5, true}}) {
        gh::test::Harness h;
        WriteTables(h);
        OpenEpisodes(h, 2, c.tickets, c.selected);
        EXPECT_TRUE(h.FindPath("Canvas/Continue/Button")->GetComponent<gh::Button>()->interactable);
        ASSERT_TRUE(h.Tap("Canvas/Continue/Button"));
        h.Step(2);
        EXPECT_EQ(ActiveScene(), c.scene) << c.tickets << " tickets, quest " << c.selected;
        EXPECT_EQ(Stored(h, "EscapeUserSaveDataStoreKey", "/ticketCount"), std::to_string(c.left));
        EXPECT_EQ(h.Logged("対象のクエストデータがありませんID=" + std::to_string(c.selected)), c.logged);
        // After a successful start the episode scene has been replaced and the lookup may give
        // null, which counts as no dialog.
        gh::GameObject* dialog = h.FindPath("Canvas/Dialog");
        EXPECT_FALSE(dialog && dialog->activeSelf()) << "no dialog";
    }
}

// With the confirm dialog, a quest that costs tickets is asked about, by its button or by
// continuing, and nothing is paid or started unless the player agrees; a free one starts at once.
TEST(EpisodeScreen, TicketsAreSpentOnlyOnceThePlayerAgrees) {
    struct Case {
        bool continuing;
        int quest;
        Answer answer;
        bool asked, starts;
        int left;
    };
    // The player starts with 5 tickets and quest 3 selected. Quest 2 costs 1 and quest 3 costs 2,
    // so agreeing leaves 4 or 3, while declining and going back both leave 5. Quest 1 is free and
    // is not asked about, so the answer in its row goes unused.
    for (const Case& c :
         {Case{false, 2, Answer::Decline, true, false, 5}, Case{false, 2, Answer::Back, true, false, 5},
          Case{false, 2, Answer::Agree, true, true, 4}, Case{false, 1, Answer::Agree, false, true, 5},
          Case{true, 3, Answer::Back, true, false, 5}, Case{true, 3, Answer::Agree, true, true, 3}}) {
        const std::string what = std::string(c.continuing ? "continue" : "button") + ", quest " +
                                 std::to_string(c.quest) + ", " + AnswerName(c.answer);
        gh::test::Harness h;
        WriteTables(h);
        CanvasEpisodeView* view = OpenEpisodes(h, 2, 5, 3, true);
        if (c.continuing) {
            ASSERT_TRUE(h.Tap("Canvas/Continue/Button"));
        } else {
            ASSERT_TRUE(h.Tap("Canvas/Select"));
            h.Step(2);
            view->episodeButtons[c.quest - 1]->Button()->onClick.Invoke();
        }
        h.Frames(1);
        gh::GameObject* ask = h.FindPath("Canvas/Ask");  // gone when the quest started at once
        EXPECT_EQ(ask && ask->activeSelf(), c.asked) << what;
        if (c.asked) {
            EXPECT_EQ(EscapeOut()->GetTicketCount(), 5) << what << ": nothing paid while asking";
            const std::string body = h.FindPath("Canvas/Ask/Body")->GetComponent<gh::Text>()->text;
            // In this table quest 2 costs 1 ticket and quest 3 costs 2, so the expected price is
            // the quest number minus one; for quest 3 the body must contain the words for two
            // tickets. Changing the table's prices means changing this sum too.
            EXPECT_NE(body.find("チケット" + std::to_string(c.quest - 1) + "枚"), std::string::npos) << body;
            AnswerDialog(h, "Canvas/Ask", c.answer);
        }
        h.Step(2);
        EXPECT_EQ(Stored(h, "EscapeUserSaveDataStoreKey", "/ticketCount"), std::to_string(c.left)) << what;
        // The selection is written when a quest starts and not when it is asked about. After a
        // refusal it is still 3, as stored at the beginning.
        EXPECT_EQ(Stored(h, "EscapeUserSaveDataStoreKey", "/currentChapter"),
                  std::to_string(c.starts ? c.quest : 3))
            << what;
        EXPECT_EQ(ActiveScene(), c.starts ? "02_StageStart" : "10_Episode") << what;
    }
}

// The same button does two things depending on the panel in view: from the main panel it goes to
// 01_Home, from the quest list it loads 10_Episode again.
TEST(EpisodeScreen, BackGoesHomeFromTheMainPanelAndReloadsFromTheQuestList) {
    for (bool selecting : {false, true}) {
        gh::test::Harness h;
        WriteTables(h);
        OpenEpisodes(h, 1, 10);
        if (selecting) {
            ASSERT_TRUE(h.Tap("Canvas/Select"));
        }
        ASSERT_TRUE(h.Tap("Canvas/Back"));
        h.Step(2);
        EXPECT_EQ(ActiveScene(), selecting ? "10_Episode" : "01_Home");
        if (selecting) {
            // The scene's name alone cannot tell a reload from a press that did nothing, so the
            // state is checked as well: it must be back at Main. The view is looked up afresh
            // because the earlier one went with the old scene.
            EXPECT_EQ(h.Find<CanvasEpisodeView>()->canvasState.Value(), EpisodeCanvasState::Main);
        }
    }
}

// Each quest the saved progress has cleared carries the clear mark; the next one does not.
TEST(EpisodeScreen, ClearedQuestsCarryTheMarkFromTheSavedProgress) {
    for (int highest : {0, 1, 2, 3}) {
        gh::test::Harness h;
        WriteTables(h);
        CanvasEpisodeView* view = OpenEpisodes(h, highest, 10);
        // Without this the loop below would pass on an empty list, having compared nothing.
        ASSERT_FALSE(view->episodeButtons.empty());
        for (auto& button : view->episodeButtons) {
            ASSERT_TRUE(button->clearedDisplay);
            EXPECT_EQ(button->clearedDisplay->activeSelf(), button->QuestNumber() <= highest)
                << "quest " << button->QuestNumber() << ", highest cleared " << highest;
        }
    }
}
