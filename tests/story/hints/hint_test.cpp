/*
 * Tests how hint rows are picked and ordered for a quest, and how the hint dialog hands them to
 * its buttons. The store test uses rows built in memory, while the view test starts the sample
 * content from saved progress, opens the hints through the escape controller and taps through to a
 * page. In the view test the save is written before the scene loads, and the hint table is trimmed
 * before the dialog is built from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/strings/ContentTranslations.h"
#include "data/strings/StringDataStore.h"
#include "engine/io/Prefs.h"
#include "engine/object/Find.h"
#include "escape/controller/EscapeGameController.h"
#include "story/hints/HintDataStore.h"
#include "story/hints/HintDialogView.h"
#include "story/hints/HintView.h"
#include "tests/support/Harness.h"

namespace {

using Orvo::ADVGame::HintDataStore;
using Orvo::ADVGame::HintEntity;

HintEntity Row(int id, int chapter, int episode, std::string number) {
    HintEntity hint;
    hint.id = id;
    hint.章 = chapter;
    hint.エピソード = episode;
    hint.番号 = std::move(number);
    hint.url = "http://localhost/hint/" + std::to_string(id);
    return hint;
}

std::vector<int> Ids(const std::vector<HintEntity>& hints) {
    std::vector<int> ids;
    for (const HintEntity& hint : hints) ids.push_back(hint.ID());
    return ids;
}

}  // namespace

TEST(HintDataStore, TakesTheQuestsRowsOrderedByTheirNumberAsText) {
    struct Case {
        std::vector<HintEntity> rows;
        int episode;
        std::vector<int> ids;
    };
    // Each case asks for chapter 1 and its own episode. In the second, "10" comes before "2"
    // because text compares character by character; in the third, rows 1 and 2 share the number
    // "1" and keep their table order behind "0". The last two show that chapter and episode must
    // both match, and that no match gives an empty list.
    const Case cases[] = {
        {{Row(1, 1, 2, "2"), Row(2, 1, 2, "1")}, 2, {2, 1}},
        {{Row(1, 1, 1, "1"), Row(2, 1, 1, "2"), Row(3, 1, 1, "10")}, 1, {1, 3, 2}},
        {{Row(1, 1, 1, "1"), Row(2, 1, 1, "1"), Row(3, 1, 1, "0")}, 1, {3, 1, 2}},
        {{Row(1, 2, 1, "1"), Row(2, 1, 2, "1"), Row(3, 1, 1, "5")}, 1, {3}},
        {{Row(1, 2, 1, "1")}, 1, {}},
    };
    for (const Case& c : cases) {
        HintDataStore store;
        store.hintData = c.rows;
        EXPECT_EQ(Ids(store.HintsOf(1, c.episode)), c.ids);
    }
}

TEST(HintView, BuildsTheCurrentQuestsDialogOnceWithEveryButtonUnlocked) {
    gh::test::Harness h(gh::test::Harness::SampleContent());
    gh::Prefs::SetString(
        "EscapeUserSaveDataStoreKey",
        R"({"currentChapter":2,"currentSection":-1,"highestChapter":1,"userAge":"","ticketCount":9,)"
        R"("pastRecoverTicketTime":0,"purchasedMoneyAmount":0})");
    h.Load("Splash");
    h.Step(1.6);
    auto* escape = h.Find<Orvo::EscapeFramework::EscapeGameController>();
    // Quest 1-2's third hint is taken out of the table, so that one button has none.
    auto& table = h.Find<Orvo::ADVGame::HintView>()->hintDataStore->hintData;
    // The table is held by reference, so this changes the very rows the view reads.
    std::erase_if(table, [](const HintEntity& hint) { return hint.エピソード == 2 && hint.番号 == "3"; });
    escape->ShowHintDisplay();
    escape->ShowHintDisplay();
    h.Frames(2);
    EXPECT_TRUE(h.FindPath("EscapeGame/EscapeCanvas/Hint/HintDisplay")->activeSelf());
    // The search has to reach inactive objects, since the dialog is built closed.
    auto dialogs = h.FindPath("EscapeGame/EscapeCanvas/Hint")
                       ->GetComponentsInChildren<Orvo::ADVGame::HintDialogView>(true);
    ASSERT_EQ(dialogs.size(), 1u) << "showing again replaces the dialog";
    Orvo::ADVGame::HintDialogView* dialog = dialogs[0];
    EXPECT_FALSE(dialog->gameObject()->activeSelf()) << "built closed";

    // Quest 1-2 has hints numbered 2 and 1 left: the first button takes hint 1; the third has none.
    ASSERT_EQ(dialog->hintButtonViews.size(), 3u);
    EXPECT_EQ(dialog->hintButtonViews[0]->hint.URL(), "1-2/1.html");
    EXPECT_EQ(dialog->hintButtonViews[1]->hint.URL(), "1-2/2.html");
    // The third button is checked as well: having no hint does not lock it.
    for (auto& button : dialog->hintButtonViews) {
        EXPECT_TRUE(button->button->interactable);
        EXPECT_FALSE(button->lockDisplay->activeSelf());
    }
    ASSERT_TRUE(h.Tap("EscapeGame/EscapeCanvas/Hint/HintDisplay"));
    h.Step(1);
    ASSERT_TRUE(h.Tap("EscapeGame/EscapeCanvas/Hint/HintDialog/Panel/Hint2"));
    // The row's url is "1-2/2.html"; the language folder is put in front of it when the page is
    // opened.
    EXPECT_TRUE(h.Logged("open page: hints/ja/1-2/2.html"));
    // The page shipped for the language shown.
    using Orvo::UISystem::Language;
    for (auto [language, page] : {std::pair{Language::ENGLISH, "hints/en/1-2/2.html"},
                                  std::pair{Language::CHINESE, "hints/zh/1-2/2.html"}}) {
        // The language changes while the same dialog stays open, so the folder has to be chosen at
        // the tap and not when the dialog is built.
        Orvo::UISystem::ContentTranslations::Choose(language);
        ASSERT_TRUE(h.Tap("EscapeGame/EscapeCanvas/Hint/HintDialog/Panel/Hint2"));
        EXPECT_TRUE(h.Logged(std::string("open page: ") + page)) << page;
    }
    // Taken before the tap and compared two frames after it, so any line logged in between would
    // show.
    const size_t lines = h.Logs().size();
    ASSERT_TRUE(h.Tap("EscapeGame/EscapeCanvas/Hint/HintDialog/Panel/Hint3"));
    h.Frames(2);
    EXPECT_EQ(h.Logs().size(), lines) << "a button without a hint does nothing";

    escape->HideHintDisplay();
    EXPECT_FALSE(h.FindPath("EscapeGame/EscapeCanvas/Hint/HintDisplay")->activeSelf());
}
