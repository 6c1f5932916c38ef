/*
 * Checks the saved records behind the out-game screens: the escape record, the out-game record and
 * the record of seen scenes. Some tests change values through the controllers of a loaded scene
 * and then read the stored text, while others build the stores directly over text placed in Prefs.
 * Together they pin the default values, the exact order of the written fields, writing at every
 * change, and what happens to text that cannot be read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/io/DamagedRecords.h"
#include "engine/io/Prefs.h"
#include "outgame/controller/EscapeOutRepository.h"
#include "outgame/records/EscapeUserSaveDataStore.h"
#include "outgame/records/OutGameUserSaveDataStore.h"
#include "outgame/records/SeenScenesRecord.h"
#include "tests/outgame/OutGameFixture.h"

namespace {

using Orvo::OuteGame::OutGameUserSaveDataStore;
using Orvo::OuteGame::OutGameUserSaveEntity;
using WVRNEscapeOut::DataStore::EscapeUserSaveDataStore;
using WVRNEscapeOut::Entity::UserSaveEntity;
using namespace outgametest;

constexpr const char* kEscapeKey = "EscapeUserSaveDataStoreKey";
constexpr const char* kOutGameKey = "OutGameUserSaveDataStoreKey";

}  // namespace

// Loading must leave Prefs empty; a record appears with the first change. That first change writes
// the whole record and not just the altered field, so setting the tickets to 9 also writes every
// default. The comparison is on exact text, so adding, renaming or reordering a field breaks it.
TEST(OutGameRecords, AFirstRunStartsFromTheDefaultsAndWritesThemInFieldOrder) {
    gh::test::Harness h;
    WriteTables(h);
    WriteScene(h, "Screen", "");
    h.Load("Screen");
    EXPECT_EQ(EscapeOut()->GetTicketCount(), 10);
    EXPECT_EQ(EscapeOut()->GetSelectedChapterID(), 1);
    EXPECT_EQ(EscapeOut()->GetHighestChapterID(), 0);
    EXPECT_TRUE(EscapeOut()->UnAchievdQuest());
    EXPECT_EQ(EscapeOut()->GetUserAge(), "");
    EXPECT_EQ(OutGame()->CurrentMoney(), 0);
    EXPECT_TRUE(OutGame()->FirstSNS());
    EXPECT_EQ(h.Prefs(kEscapeKey), "") << "loading writes nothing";

    EscapeOut()->SetTicketCount(9);
    OutGame()->AddPurchasedShopItem(4);
    EXPECT_EQ(h.Prefs(kEscapeKey),
              R"({"currentChapter":1,"currentSection":-1,"highestChapter":0,"userAge":"","ticketCount":9,)"
              R"("pastRecoverTicketTime":0.0,"purchasedMoneyAmount":0})");
    EXPECT_EQ(
        h.Prefs(kOutGameKey),
        R"({"pastWatchRewardDiamondTime":0.0,"pastGetRecoverTicketTime":0.0,"PurchasedShopItems":[4],"money":0,)"
        R"("firstSNS":true})");
}

// Each row makes its change on a newly loaded screen and compares one field by its JSON pointer,
// quotes included for strings. Money accumulates, 100 + 300 = 400 and 5 - 2 = 3, and buying item 7
// twice is kept as two entries.
TEST(OutGameRecords, EverySetterIsOnDiskAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* key;
        const char* pointer;
        const char* value;
    };
    const Case cases[] = {
        {"tickets", [] { EscapeOut()->SetTicketCount(3); }, kEscapeKey, "/ticketCount", "3"},
        {"current quest", [] { EscapeOut()->SetSelectedChapterID(2); }, kEscapeKey, "/currentChapter", "2"},
        {"highest", [] { EscapeOut()->SetintHighestChapterID(3); }, kEscapeKey, "/highestChapter", "3"},
        {"age", [] { EscapeOut()->SetUserAge("over20"); }, kEscapeKey, "/userAge", "\"over20\""},
        {"money bought", [] { EscapeOut()->AddPurchasedMoney(100), EscapeOut()->AddPurchasedMoney(300); },
         kEscapeKey, "/purchasedMoneyAmount", "400"},
        {"diamonds", [] { OutGame()->AddMoney(5), OutGame()->AddMoney(-2); }, kOutGameKey, "/money", "3"},
        {"first share", [] { OutGame()->SetFirstSNS(false); }, kOutGameKey, "/firstSNS", "false"},
        {"story items", [] { OutGame()->AddPurchasedShopItem(7), OutGame()->AddPurchasedShopItem(7); },
         kOutGameKey, "/PurchasedShopItems", "[7,7]"},
    };
    for (const Case& c : cases) {
        gh::test::Harness h;
        WriteTables(h);
        WriteScene(h, "Screen", "");
        h.Load("Screen");
        c.change();
        gh::Prefs::Reload();  // what is on disk, not what waits in memory
        EXPECT_EQ(Stored(h, c.key, c.pointer), c.value) << c.what;
        // A change to the out-game record must not create the escape record, in which case both
        // sides are empty. When the escape record was written, its section must still hold the
        // default -1.
        EXPECT_EQ(Stored(h, kEscapeKey, "/currentSection"), h.Prefs(kEscapeKey).empty() ? "" : "-1")
            << c.what;
    }
}

TEST(OutGameRecords, ARecordReadsBackEqualAndANextRunSeesIt) {
    gh::test::Harness h;
    WriteTables(h);
    WriteScene(h, "Screen", "");
    h.Load("Screen");
    EscapeOut()->SetTicketCount(2);
    EscapeOut()->SetintHighestChapterID(2);
    OutGame()->AddMoney(12);
    OutGame()->AddPurchasedShopItem(1);
    OutGame()->AddPurchasedShopItem(3);
    const std::string escapeText = h.Prefs(kEscapeKey), outText = h.Prefs(kOutGameKey);

    // New stores over the same Prefs stand in for the next run. The escape store reads its record
    // in Initialize, while the out-game store has it as soon as it is constructed. Writing the
    // loaded data out again must give the same text, so no field is lost or altered on the way.
    EscapeUserSaveDataStore store;
    store.Initialize();
    EXPECT_EQ(store.UserSaveEntity().ToJson(), escapeText);
    OutGameUserSaveDataStore outStore;
    EXPECT_EQ(outStore.UserSaveEntity().ToJson(), outText);
    EXPECT_EQ(outStore.PurchasedShopItems(), (std::vector<int32_t>{1, 3}));
}

// Load, Save and a setter must all throw before Initialize. The error is caught by hand because
// its message is compared too, and ADD_FAILURE reports a call that returns normally.
TEST(OutGameRecords, TheEscapeOutStoreRefusesWorkBeforeItIsInitialized) {
    gh::test::Harness h;
    EscapeUserSaveDataStore store;
    for (auto& call : std::vector<std::function<void()>>{[&] { store.Load(); }, [&] { store.Save(); },
                                                         [&] { store.SetTicketCount(1); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "DataStoreが初期化されていません。");
        }
    }
    EXPECT_EQ(h.Prefs(kEscapeKey), "") << "nothing written";
}

// Text that is not JSON, a field of the wrong type and an array in place of an object each discard
// the whole record: tickets return to 10 and the original text is copied under another key. An
// unknown key is no damage, and a missing one takes its default, so {"highestChapter": 2} also
// gives 10 tickets but with nothing kept aside.
TEST(OutGameRecords, AnUnreadableRecordIsKeptAsideAndMissingKeysKeepTheirDefaults) {
    struct Case {
        const char* stored;
        int tickets;
        bool kept;
    };
    for (const Case& c : {Case{"{not json", 10, true}, Case{R"({"ticketCount": "many"})", 10, true},
                          Case{R"([1, 2])", 10, true}, Case{R"({"ticketCount": 4, "future": 1})", 4, false},
                          Case{R"({"highestChapter": 2})", 10, false}}) {
        gh::test::Harness h;
        gh::Prefs::SetString(kEscapeKey, c.stored);
        EscapeUserSaveDataStore store;
        store.Initialize();
        EXPECT_EQ(store.TicketCount(), c.tickets) << c.stored;
        EXPECT_EQ(store.CurrentSection(), -1) << c.stored;
        // The copy's full key is not known here, so it is found by its prefix. If no key matches,
        // the text stays empty, which is what the undamaged cases expect.
        std::string kept;
        for (const std::string& key : gh::Prefs::Keys())
            if (key.starts_with(gh::DamagedRecords::Prefix(kEscapeKey))) kept = h.Prefs(key);
        EXPECT_EQ(kept, c.kept ? c.stored : "") << c.stored;
        EXPECT_EQ(h.Logged("could not be read"), c.kept) << c.stored;
    }
}

TEST(OutGameRecords, TheSeenScenesReadToleratesDamageAndMarkKeepsTheOtherFlag) {
    struct Case {
        const char* stored;
        bool opening, kept;
    };
    for (const Case& c :
         {Case{"", false, false}, Case{"{not json", false, true}, Case{R"({"opening": "yes"})", false, true},
          Case{R"({"opening": true})", true, false}}) {
        gh::test::Harness h;
        // An empty text in the table stands for a first run, so no key is set at all.
        if (*c.stored) gh::Prefs::SetString(WVRNEscapeOut::SeenScenesRecord::SAVE_DATA_KEY, c.stored);
        const WVRNEscapeOut::SeenScenesRecord seen = WVRNEscapeOut::SeenScenesRecord::Load();
        EXPECT_EQ(seen.opening, c.opening) << c.stored;
        EXPECT_FALSE(seen.ending) << c.stored;
        EXPECT_EQ(h.Logged("could not be read"), c.kept) << c.stored;
        // The member pointer chooses which flag to set. Mark has to start from what was loaded, or
        // setting `ending` would wipe an `opening` already stored; after damage it writes a
        // complete record starting from false.
        WVRNEscapeOut::SeenScenesRecord::Mark(&WVRNEscapeOut::SeenScenesRecord::ending);
        EXPECT_EQ(h.Prefs(WVRNEscapeOut::SeenScenesRecord::SAVE_DATA_KEY),
                  std::string(R"({"opening":)") + (c.opening ? "true" : "false") + R"(,"ending":true})")
            << c.stored;
    }
}
