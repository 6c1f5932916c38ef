/*
 * Checks when the conditions set on an event let it run: held items, flags, counters and the
 * selected item, each behind its own switch. JudgeFixture hands one progress store and one
 * selection to the judge, and the tests change the store, the selection or the event before asking
 * for the verdict. Judging leaves traces, because reading an unknown counter creates it.
 * HasCounter uses this to show which entries were looked at.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ContentError.h"
#include "escape/events/GameEvent.h"
#include "escape/events/JudgeIgnitionOverTheLimitUseCase.h"
#include "escape/items/ItemSelectUseCase.h"
#include "escape/progress/EscapeGameUserDataStore.h"
#include "tests/support/Harness.h"

using namespace Orvo::EscapeFramework;

namespace {

// Members are initialised in the order written: the harness comes before the game object that
// needs the engine, and the store and selection before the judge that takes them.
struct JudgeFixture : ::testing::Test {
    gh::test::Harness h;
    std::shared_ptr<EscapeGameUserDataStore> store = std::make_shared<EscapeGameUserDataStore>();
    // The getter yields no window. DisSelectItem is called in this state too, so the selection has
    // to work without a view.
    std::shared_ptr<ItemSelectUseCase> selection =
        std::make_shared<ItemSelectUseCase>([] { return static_cast<IItemWindowView*>(nullptr); });
    JudgeIgnitionOverTheLimitUseCase judge{store, selection};
    GameEvent* e = gh::GameObject::Create("Event")->AddComponent<GameEvent>();

    bool Judge() { return judge.JudgeEventIgnitionOverTheLimit(*e); }
    // Walks the stored counters instead of asking for a value, because a read can create the very
    // counter it asks for.
    bool HasCounter(const std::string& name) {
        for (auto& c : store->CountEvents())
            if (c.CountEventType() == name) return true;
        return false;
    }
};

CountEventIGnitionPoint Count(std::string name, int value, CountEventJudge judge) {
    CountEventIGnitionPoint p;
    p.CountEventName = std::move(name);
    p.CountEventValue = value;
    p.CountEventJudge = judge;
    return p;
}

}  // namespace

TEST_F(JudgeFixture, SwitchesOffOrEmptyListsAlwaysPass) {
    // Each entry would fail if it were read: the item is not held, the flag is not set, and a new
    // counter is 0, not 5.
    e->ItemIGnitions = {{"never held", IGnitionPointItem::アイテムを持っている}};
    e->EventFlagIGnitions = {{"never set", EventFlag::ON}};
    e->CountEventIGnitions = {Count("c", 5, CountEventJudge::等しい)};
    EXPECT_TRUE(Judge()) << "lists of switched-off kinds are not looked at";
    EXPECT_FALSE(HasCounter("c"));

    // Now the reverse: every switch is on but the lists are empty, and an empty list holds nothing
    // that could fail.
    e->UseItemRestrictedSetting = e->UseEventFlagRestrictedSetting = e->UseSelectedItemRestrictedSetting =
        e->UseCountEventRestrictedSetting = true;
    e->ItemIGnitions.clear();
    e->EventFlagIGnitions.clear();
    e->SelectItemIGnitions.clear();
    e->CountEventIGnitions.clear();
    EXPECT_TRUE(Judge());
}

TEST_F(JudgeFixture, EachEntryKindAgainstTheProgress) {
    store->AddItem("鍵");
    store->SetEventFlag({"扉", true});
    store->SetEventCount("回数", 3);
    struct Case {
        const char* what;
        std::function<void(GameEvent&)> set;
        bool pass;
    };
    // Each case fills one list and leaves the others empty, so its single entry decides the
    // verdict. The counter stands at 3: equal to 3 passes, at least 4 fails, and at most 3 passes
    // because the bound itself counts.
    std::vector<Case> cases = {
        {"held item",
         [](GameEvent& g) {
             g.ItemIGnitions = {{"鍵", IGnitionPointItem::アイテムを持っている}};
         },
         true},
        {"item not held",
         [](GameEvent& g) {
             g.ItemIGnitions = {{"鍵", IGnitionPointItem::アイテムを持っていない}};
         },
         false},
        {"flag on",
         [](GameEvent& g) {
             g.EventFlagIGnitions = {{"扉", EventFlag::ON}};
         },
         true},
        {"flag never set, OFF",
         [](GameEvent& g) {
             // A flag that was never stored counts as OFF, so this passes and the ON case below
             // fails.
             g.EventFlagIGnitions = {{"窓", EventFlag::OFF}};
         },
         true},
        {"flag never set, ON",
         [](GameEvent& g) {
             g.EventFlagIGnitions = {{"窓", EventFlag::ON}};
         },
         false},
        {"count equal",
         [](GameEvent& g) { g.CountEventIGnitions = {Count("回数", 3, CountEventJudge::等しい)}; }, true},
        {"count at least",
         [](GameEvent& g) { g.CountEventIGnitions = {Count("回数", 4, CountEventJudge::以上)}; }, false},
        {"count at most",
         [](GameEvent& g) { g.CountEventIGnitions = {Count("回数", 3, CountEventJudge::以下)}; }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new event for each case keeps the entries of one case from deciding the next.
        GameEvent* fresh = gh::GameObject::Create("Case")->AddComponent<GameEvent>();
        fresh->UseItemRestrictedSetting = fresh->UseEventFlagRestrictedSetting =
            fresh->UseCountEventRestrictedSetting = true;
        fresh->ItemIGnitions.clear();
        fresh->EventFlagIGnitions.clear();
        fresh->CountEventIGnitions.clear();
        c.set(*fresh);
        EXPECT_EQ(judge.JudgeEventIgnitionOverTheLimit(*fresh), c.pass);
    }
}

TEST_F(JudgeFixture, CounterReadsCreateEntriesUpToTheFirstFailingEntryInEveryKind) {
    e->UseItemRestrictedSetting = true;
    e->ItemIGnitions = {{"never held", IGnitionPointItem::アイテムを持っている}};
    e->UseCountEventRestrictedSetting = true;
    // New counters start at 0. "first" passes with 0 = 0, "second" fails with 0 against 1, and
    // "third" is never read although it would pass. "second" still exists afterwards, since it was
    // created before it was compared.
    e->CountEventIGnitions = {Count("first", 0, CountEventJudge::等しい),
                              Count("second", 1, CountEventJudge::等しい),
                              Count("third", 0, CountEventJudge::等しい)};
    EXPECT_FALSE(Judge());
    EXPECT_TRUE(HasCounter("first")) << "a failed item kind does not stop the counter kind";
    EXPECT_TRUE(HasCounter("second"));
    EXPECT_FALSE(HasCounter("third")) << "the list stops at its first failing entry";
    EXPECT_EQ(store->UserVO().GetCountEventValue("first"), 0);
}

TEST_F(JudgeFixture, NothingSelectedMatchesNoNameButADeselectionMatchesTheEmptyName) {
    e->UseSelectedItemRestrictedSetting = true;
    // Before any selection, neither a real name nor the empty name counts as selected, so the
    // opposite state passes for both.
    for (const char* name : {"鍵", ""}) {
        e->SelectItemIGnitions = {{name, SelectItemState::アイテムが選択されている}};
        EXPECT_FALSE(Judge()) << name;
        e->SelectItemIGnitions = {{name, SelectItemState::アイテムが選択されていない}};
        EXPECT_TRUE(Judge()) << name;
    }
    selection->SelectItem("鍵");
    e->SelectItemIGnitions = {{"鍵", SelectItemState::アイテムが選択されている}};
    EXPECT_TRUE(Judge());
    selection->DisSelectItem();
    // After the deselection the selection holds the empty name, so an entry with that name now
    // matches, unlike in the loop above.
    e->SelectItemIGnitions = {{"", SelectItemState::アイテムが選択されている}};
    EXPECT_TRUE(Judge());
}

TEST_F(JudgeFixture, AValueOutsideTheEnumerationRaisesTheMessage) {
    // The switch has to be on, or the list would be skipped and the odd value never met.
    e->UseEventFlagRestrictedSetting = true;
    e->EventFlagIGnitions = {{"扉", static_cast<EventFlag>(7)}};
    try {
        Judge();
        // Reached only when Judge returns normally, so a plain true or false fails the test too.
        FAIL() << "no error";
    } catch (const gh::ContentError& error) {
        EXPECT_STREQ(error.what(), "想定されない形式です");
    }
}
