/*
 * Checks the progress record's list rules in memory, then the store that saves the record as JSON
 * text in the prefs. The store tests make a harness before the store, because constructing the
 * store already reads the saved text and may write a fresh record. Results are read either from
 * the prefs in memory or after a reload from disk, and the second way shows whether a change was
 * really saved. Text the store cannot read is moved to separate keys, which the last tests count
 * and compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>

#include "engine/io/Folders.h"
#include "engine/io/Prefs.h"
#include "escape/progress/EscapeGameUserDataStore.h"
#include "tests/support/Harness.h"

using namespace Orvo::EscapeFramework;

namespace {

// The tests plant text under this key before making a store, so it has to be the key the store
// itself reads.
constexpr const char* kKey = "EscapeGameSaveData";

// Reads without a reload, so it sees the current value in memory whether or not that has reached
// the disk.
std::string Stored() { return gh::Prefs::GetString(kKey); }

// What a fresh player process would read: the prefs file on disk, nothing from memory.
std::string OnDisk() {
    // A value that was set but not saved is lost here, so a store that skipped the save would fail
    // the checks that use this.
    gh::Prefs::Reload();
    return gh::Prefs::GetString(kKey);
}

// The damaged copies kept beside the record, sorted by text.
std::vector<std::string> KeptCopies() {
    std::vector<std::string> texts;
    // Each copy has a key of its own that begins with the common prefix, so they are found by
    // prefix. The texts are sorted because the order of the keys is not relied on.
    for (const auto& key : gh::Prefs::Keys())
        if (key.starts_with(EscapeGameUserDataStore::DAMAGED_KEY)) texts.push_back(gh::Prefs::GetString(key));
    std::sort(texts.begin(), texts.end());
    return texts;
}

}  // namespace

TEST(ProgressRecord, CounterOperationsCreateWrapAndNeverClamp) {
    EscapeGameUserVO vo;
    EXPECT_EQ(vo.GetCountEventValue("read"), 0);
    ASSERT_EQ(vo.CountEvents().size(), 1u) << "reading an unknown counter adds a 0 entry";

    // The first call creates the counter at 0 and takes 1 off, the second takes 5 more, which
    // gives -6 with no stop at zero.
    vo.DecrementEventCount("down");
    vo.DecrementEventCount("down", 5);
    EXPECT_EQ(vo.GetCountEventValue("down"), -6);

    vo.SetDefaultEventCount("never");
    EXPECT_EQ(vo.CountEvents().size(), 2u) << "resetting an unknown counter creates nothing";

    vo.SetEventCount("max", INT_MAX);
    vo.IncrementEventCount("max");
    EXPECT_EQ(vo.GetCountEventValue("max"), INT_MIN);

    // "read", "down" and "max" make three entries so far. This adds a second "read", which brings
    // the list to four.
    vo.AddCountEvent("read");
    EXPECT_EQ(vo.CountEvents().size(), 4u) << "AddCountEvent does not look for an existing entry";
}

TEST(ProgressRecord, ItemsFlagsOrdersAndScenesFollowTheirListRules) {
    EscapeGameUserVO vo;
    // An item may be held more than once. Key, memo, key becomes memo, key after one removal, so a
    // single removal does not take every copy.
    vo.AddItem("鍵");
    vo.AddItem("メモ");
    vo.AddItem("鍵");
    vo.DecreaseItem("鍵");
    ASSERT_EQ(vo.Items().size(), 2u);
    EXPECT_EQ(vo.Items()[0].ItemName(), "メモ") << "the first entry of the name goes";
    EXPECT_EQ(vo.Items()[1].ItemName(), "鍵");

    vo.SetEventFlag({"a", true});
    vo.SetEventFlag({"b", true});
    vo.SetEventFlag({"a", false});
    ASSERT_EQ(vo.EventFlags().size(), 2u);
    EXPECT_EQ(vo.EventFlags()[0].EventType(), "a") << "a replaced flag keeps its position";
    EXPECT_FALSE(vo.EventFlags()[0].IsOn());

    vo.AddUserOrderEvent("box", "1");
    vo.AddUserOrderEvent("box", "2");
    ASSERT_NE(vo.GetUserOrderEvent("box"), nullptr);
    EXPECT_EQ(vo.GetUserOrderEvent("box")->orders, (std::vector<std::string>{"1", "2"}));
    // A reset removes the entry itself, so the lookup gives null rather than an entry with no
    // orders. Callers have to check for that.
    vo.ResetResetOrderEvent("box");
    EXPECT_EQ(vo.GetUserOrderEvent("box"), nullptr);

    vo.AddTransitionScene("Hall");
    vo.AddTransitionScene("Attic");
    // A scene already in the list is not added again, and the order of first visits stays.
    vo.AddTransitionScene("Hall");
    EXPECT_EQ(vo.TransitionScenes(), (std::vector<std::string>{"Hall", "Attic"}));
}

TEST(ProgressStore, FreshStartSavesAnEmptyRecordToDisk) {
    gh::test::Harness h;
    EscapeGameUserDataStore store;
    EXPECT_EQ(OnDisk(),
              R"({"items":[],"eventFlags":[],"countEvents":[],"userOrderEvents":[],"transitionScenes":[]})");
}

TEST(ProgressStore, EveryChangeIsOnDiskInTheExactStoredForm) {
    gh::test::Harness h;
    EscapeGameUserDataStore store;
    store.AddItem("鍵");
    store.AddItem(ItemVO("メモ"));
    store.SetEventFlag({"扉", true});
    store.IncrementEventCount("押した回数");
    store.DecrementEventCount("寒さ");
    // Resetting a counter that does not exist leaves no trace, so this name is missing from the
    // expected text below.
    store.SetDefaultEventCount("無い");
    store.AddUserOrderEvent("宝箱の順番", "赤");
    store.AddUserOrderEvent("宝箱の順番", "\"青\"");
    store.AddTransitionScene("玄関");
    store.DecreaseItem("鍵");
    // The whole text is compared, so the order of the fields, the lack of spaces, the escaped
    // quotes and the unescaped Japanese names are all part of the stored form.
    EXPECT_EQ(
        OnDisk(),
        R"({"items":[{"itemName":"メモ"}],"eventFlags":[{"eventType":"扉","isOn":true}],)"
        R"("countEvents":[{"countEventType":"押した回数","count":1},{"countEventType":"寒さ","count":-1}],)"
        R"("userOrderEvents":[{"eventName":"宝箱の順番","orders":["赤","\"青\""]}],"transitionScenes":["玄関"]})");
}

TEST(ProgressStore, ReadsDoNotSaveButTheNextChangeWritesWhatTheyCreated) {
    gh::test::Harness h;
    EscapeGameUserDataStore store;
    // Taken after the constructor has saved its empty record, so any later difference would come
    // from the reads.
    std::string before = Stored();
    EXPECT_EQ(store.GetCountEventValue("new"), 0);
    EXPECT_FALSE(store.GetEventFlagValue("new"));
    EXPECT_FALSE(store.GetEventFlagValue(EventFlagVO("new", true))) << "the argument's own value is ignored";
    EXPECT_FALSE(store.InPossessionItem("new"));
    EXPECT_EQ(Stored(), before);

    // Removing an item that is not held changes no list but still saves. That save carries along
    // the 0 counter which the earlier read had created in memory.
    store.DecreaseItem("not held");
    EXPECT_NE(Stored().find(R"("countEvents":[{"countEventType":"new","count":0}])"), std::string::npos);
}

TEST(ProgressStore, ARestartReadsTheSavedRecordBack) {
    gh::test::Harness h;
    {
        // The block ends this store before the reload, so the second store can get its values only
        // from the saved text.
        EscapeGameUserDataStore store;
        store.AddItem("鍵");
        store.SetEventCount("n", 7);
        store.SetEventFlag({"f", true});
    }
    gh::Prefs::Reload();
    EscapeGameUserDataStore again;
    EXPECT_TRUE(again.InPossessionItem("鍵"));
    EXPECT_EQ(again.GetCountEventValue("n"), 7);
    EXPECT_TRUE(again.GetEventFlagValue("f"));
}

TEST(ProgressStore, ClearLeavesAnEmptySavedRecord) {
    gh::test::Harness h;
    EscapeGameUserDataStore store;
    store.AddItem("鍵");
    store.AddTransitionScene("玄関");
    // Clearing also saves, so the old progress does not come back at the next start.
    store.ClearUserData();
    EXPECT_TRUE(store.Items().empty());
    EXPECT_TRUE(store.TransitionScenes().empty());
    EXPECT_EQ(OnDisk(),
              R"({"items":[],"eventFlags":[],"countEvents":[],"userOrderEvents":[],"transitionScenes":[]})");
}

TEST(ProgressStore, DamagedSavedTextIsKeptAndAFreshRecordStarts) {
    // These fail at different depths: text cut short, a wrong outermost type, a string in place of
    // a list, and counts that are no 32-bit number. 4294967301 would turn into 5 if it were merely
    // cut to 32 bits, and -2147483649 is one below the least value.
    const char* damaged[] = {"{\"items\":[{\"itemName\":",
                             "[1,2,3]",
                             R"({"items":"鍵"})",
                             R"({"countEvents":[{"countEventType":"n","count":"many"}]})",
                             R"({"countEvents":[{"countEventType":"n","count":4294967301}]})",
                             R"({"countEvents":[{"countEventType":"n","count":"-2147483649"}]})",
                             R"({"countEvents":[{"countEventType":"n","count":1e999}]})"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Each text gets its own harness, so that exactly one kept copy is expected every time.
        gh::test::Harness h;
        gh::Prefs::SetString(kKey, text);
        gh::Prefs::Save();
        EscapeGameUserDataStore store;
        EXPECT_TRUE(store.Items().empty());
        EXPECT_TRUE(h.Logged("EscapeGameSaveData.damaged"));
        // After the reload, both the kept copy and the fresh record must come from disk.
        gh::Prefs::Reload();
        EXPECT_EQ(KeptCopies(), std::vector<std::string>{text});
        EXPECT_EQ(
            gh::Prefs::GetString(kKey),
            R"({"items":[],"eventFlags":[],"countEvents":[],"userOrderEvents":[],"transitionScenes":[]})");
    }
}

TEST(ProgressStore, EachDamagedTextIsKeptAndOnlyTheOldestBeyondTenAreDropped) {
    gh::test::Harness h;
    std::vector<std::string> texts;
    for (int i = 0; i < 12; ++i) {
        texts.push_back("[" + std::to_string(i) + "]");
        gh::Prefs::SetString(kKey, texts.back());
        // Constructing the store is the step under test: it finds the planted text, keeps a copy
        // and starts afresh.
        EscapeGameUserDataStore store;
    }
    gh::Prefs::Reload();
    // Twelve texts against a limit of ten leave "[2]" to "[11]". They are sorted as text, which
    // puts "[10]" ahead of "[2]", to match the order KeptCopies returns.
    std::vector<std::string> newest(texts.begin() + 2, texts.end());
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(KeptCopies(), newest);
    EXPECT_TRUE(h.Logged("dropped the oldest kept damaged copy"));
}

TEST(ProgressStore, ARecordMissingKeysReadsThemAsStartValues) {
    gh::test::Harness h;
    // A count written as a string of digits is accepted and saved again as a number. The unknown
    // key "extra" is ignored when read and is gone after the next save.
    gh::Prefs::SetString(kKey, R"({"countEvents":[{"countEventType":"n","count":"3"}],"extra":1})");
    EscapeGameUserDataStore store;
    EXPECT_EQ(store.GetCountEventValue("n"), 3);
    EXPECT_TRUE(store.Items().empty());
    store.AddItem("鍵");
    EXPECT_EQ(
        Stored(),
        R"({"items":[{"itemName":"鍵"}],"eventFlags":[],"countEvents":[{"countEventType":"n","count":3}],)"
        R"("userOrderEvents":[],"transitionScenes":[]})");
}
