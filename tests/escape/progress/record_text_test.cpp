// The records' direct writers against the field-declaration writer (a JSON tree), whose text is
// what stored files hold and readers expect: byte for byte the same over awkward names and numbers.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/object/JsonRecord.h"
#include "escape/progress/EscapeGameUserVO.h"
#include "outgame/records/OutGameUserSaveEntity.h"
#include "outgame/records/UserSaveEntity.h"

using namespace Orvo::EscapeFramework;

namespace {

// Names that need every kind of care in a JSON string.
const std::vector<std::string> kNames = {
    "",
    "鍵",
    "宝箱の順番「赤」",
    "say \"hi\"",
    "back\\slash\\",
    "tab\there\nnew line\r\b\f",
    std::string("nul\0inside", 10),
    "\x01\x1f\x7f",
    "é😀ñ",
    "/slash/ and ' apostrophe",
};

// The string starts with old text on purpose: WriteJson has to replace what it is given. If it
// appended, the comparison with the tree writer's text would fail.
template <class T>
std::string Direct(const T& record) {
    std::string out = "left from an earlier save";
    EXPECT_TRUE(record.WriteJson(out));
    return out;
}

}  // namespace

TEST(RecordText, RoomRecordsAreWrittenAsTheTreeWriterWritesThem) {
    // The label names the case in a failure message, and the function fills a record that starts
    // empty.
    struct Case {
        const char* what;
        std::function<void(EscapeGameUserVO&)> fill;
    };
    const std::vector<Case> cases = {
        {"empty lists", [](EscapeGameUserVO&) {}},
        {"awkward names everywhere",
         [](EscapeGameUserVO& r) {
             // Puts every name into each kind of list. With ten names the counts run from -3 to 6,
             // so negative, zero and positive numbers are written, and the flags alternate between
             // on and off.
             for (size_t i = 0; i < kNames.size(); ++i) {
                 r.AddItem(kNames[i]);
                 r.SetEventFlag({kNames[i], i % 2 == 0});
                 r.SetEventCount(kNames[i], static_cast<int32_t>(i) - 3);
                 r.AddUserOrderEvent(kNames[i], kNames[(i + 1) % kNames.size()]);
                 // A second order under the same event name makes each inner list two entries
                 // long, so the separators inside it are compared too.
                 r.AddUserOrderEvent(kNames[i], kNames[(i + 2) % kNames.size()]);
                 r.AddTransitionScene(kNames[i]);
             }
         }},
        {"counts at the ends of their range",
         [](EscapeGameUserVO& r) {
             r.SetEventCount("least", INT32_MIN);
             r.SetEventCount("most", INT32_MAX);
             r.SetEventCount("zero", 0);
             // Adding 1 to 2147483647 gives -2147483648, so the text holds that number for both
             // "least" and "most".
             r.IncrementEventCount("most");  // wraps
         }},
        {"one list filled, the others empty", [](EscapeGameUserVO& r) { r.AddTransitionScene("玄関"); }},
        {"a full room",
         [](EscapeGameUserVO& r) {
             for (int i = 0; i < 200; ++i) {
                 r.AddItem("アイテム" + std::to_string(i));
                 r.SetEventFlag({"フラグ" + std::to_string(i), i % 3 == 0});
                 // Odd numbers turn negative: 1 gives -7919, 2 gives 15838 and 199 gives -1575881,
                 // all within 32 bits.
                 r.SetEventCount("カウント" + std::to_string(i), i * 7919 * (i % 2 ? -1 : 1));
             }
             r.AddUserOrderEvent("順番", "赤");
             // Takes an entry out of the middle, which leaves 199 items to be written without a
             // gap or a stray comma.
             r.DecreaseItem("アイテム5");
         }},
    };
    for (const auto& c : cases) {
        EscapeGameUserVO record;
        c.fill(record);
        // This text is the reference. Both the direct writer and the record's own ToJson must
        // match it, so a difference between those two shows up as well.
        const std::string tree = gh::JsonRecord::ToJson(record);
        EXPECT_EQ(Direct(record), tree) << c.what;
        EXPECT_EQ(record.ToJson(), tree) << c.what;
    }
}

TEST(RecordText, OutGameRecordsAreWrittenAsTheTreeWriterWritesThem) {
    // Values whose text is easily written in two ways: the signed zero, numbers around the change
    // to an exponent, the largest and smallest magnitudes, and NaN and the infinities, for which
    // JSON has no number.
    const std::vector<double> times = {0.0,
                                       -0.0,
                                       1.5,
                                       0.1,
                                       1735000000.123,
                                       1e16,
                                       1e20,
                                       1e-7,
                                       123456789012345680.0,
                                       DBL_MAX,
                                       std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity()};
    for (size_t i = 0; i < times.size(); ++i) {
        WVRNEscapeOut::Entity::UserSaveEntity escapeOut;
        escapeOut.SetPastRecoverTicketTime(times[i]);
        escapeOut.SetUserAge(kNames[i % kNames.size()]);
        escapeOut.SetTicketCount(i % 2 ? INT32_MIN : INT32_MAX);
        escapeOut.SetCurrentSection(-1);
        escapeOut.AddPurchasedMoney(static_cast<int32_t>(i) * 1000);
        // Comparing texts rather than fields also works for NaN, which is not equal to itself.
        EXPECT_EQ(Direct(escapeOut), gh::JsonRecord::ToJson(escapeOut)) << "time " << times[i];
        EXPECT_EQ(escapeOut.ToJson(), gh::JsonRecord::ToJson(escapeOut)) << "time " << times[i];

        Orvo::OuteGame::OutGameUserSaveEntity outGame;
        outGame.SetPastWatchRewardDiamondTime(times[i]);
        // Takes the next value in the list, wrapping from the last to the first, so the two time
        // fields differ and a mix-up of them would show.
        outGame.SetPastGetRecoverTicketTime(times[(i + 1) % times.size()]);
        outGame.SetMoney(i % 2 ? INT32_MAX : -5);
        outGame.SetFirstSNS(i % 2 == 0);
        // The list length cycles through 0 to 3. For i = 3 the entries are -1, 0 and 1, which
        // covers an empty list, a single entry and several.
        for (size_t k = 0; k < i % 4; ++k) outGame.PurchasedShopItems.push_back(static_cast<int32_t>(k) - 1);
        EXPECT_EQ(Direct(outGame), gh::JsonRecord::ToJson(outGame)) << "time " << times[i];
    }
}

// The tree writer refuses a name that is not UTF-8 (the save fails loudly rather than storing a
// text readers reject); the direct writer says so and the record's text is refused as before.
TEST(RecordText, ANameThatIsNotUtf8IsRefusedAsBefore) {
    // In turn: a byte that UTF-8 does not use, an overlong form of the slash, an encoded
    // surrogate, a character cut short, and a code point above U+10FFFF.
    for (const std::string bad : {"\xff", "ok\xc0\xaf", "\xed\xa0\x80", "cut \xe3\x81", "\xf4\x90\x80\x80"}) {
        EscapeGameUserVO record;
        record.AddTransitionScene("玄関");
        // One bad name among good ones is enough to refuse the whole record.
        record.SetEventFlag({bad, true});
        std::string out;
        // WriteJson reports the refusal by its result, while ToJson throws. What the string holds
        // after a refusal is not checked here, so callers should not rely on it.
        EXPECT_FALSE(record.WriteJson(out));
        EXPECT_ANY_THROW(record.ToJson());

        WVRNEscapeOut::Entity::UserSaveEntity escapeOut;
        escapeOut.SetUserAge(bad);
        EXPECT_FALSE(escapeOut.WriteJson(out));
        EXPECT_ANY_THROW(escapeOut.ToJson());
    }
}
