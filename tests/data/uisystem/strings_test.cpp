/*
 * Tests how a Japanese text is turned into the text of the chosen language, and how numbered marks
 * in a pattern are filled. A StringDataStore holds a CSV table, rows of its own and the selected
 * language; StringUseCase looks a key up through a pointer to it, so the store has to outlive the
 * use case. A key that is not found comes back unchanged. The language override is static and
 * reaches past a single store, so the test that sets it also takes it back.
 */
#include <gtest/gtest.h>

#include "data/strings/StringDataStore.h"
#include "data/strings/StringUseCase.h"
#include "data/strings/TextFormat.h"
#include "engine/core/ContentError.h"
#include "tests/support/Harness.h"

namespace {

using Orvo::UISystem::Language;
using Orvo::UISystem::StringDataStore;
using Orvo::UISystem::StringRowVO;
using Orvo::UISystem::StringUseCase;

// Wraps CSV text as an asset in memory, so that no file is needed. The path stays unset unless a
// test gives one.
std::shared_ptr<gh::TextAsset> Csv(std::string text) {
    auto asset = std::make_shared<gh::TextAsset>();
    asset->text = std::move(text);
    return asset;
}

const char* kTable =
    "japaneseText,englishText,chineseText\r\n"
    "はじめから,New Game,新游戏\r\n"
    "つづきから,Continue,继续\r\n";
// The same rows with the columns in another order: the header names, not the positions, decide
// which column holds which language.
const char* kReordered =
    "englishText,chineseText,japaneseText\r\n"
    "New Game,新游戏,はじめから\r\n"
    "Continue,继续,つづきから\r\n";

const char* kWithoutChinese =
    "japaneseText,englishText\r\n"
    "はじめから,New Game\r\n"
    "つづきから,Continue\r\n";

TEST(Strings, LookupsByLanguageTableOrderAndMissingKeys) {
    gh::test::Harness h;
    // Besides plain hits, the cases cover keys that are not in the table. One differs from a real
    // key by a trailing space and comes back with that space; Language::NONE is harmless as long
    // as no row is found.
    struct Case {
        const char* table;
        Language language;
        const char* key;
        const char* shown;
    } cases[] = {
        {kTable, Language::ENGLISH, "はじめから", "New Game"},
        {kTable, Language::CHINESE, "つづきから", "继续"},
        {kTable, Language::JAPANESE, "はじめから", "はじめから"},
        {kReordered, Language::ENGLISH, "つづきから", "Continue"},
        {kReordered, Language::CHINESE, "はじめから", "新游戏"},
        {kTable, Language::ENGLISH, "ない言葉", "ない言葉"},
        {kTable, Language::ENGLISH, "はじめから ", "はじめから "},  // exact match only
        {kTable, Language::NONE, "ない言葉", "ない言葉"},
        // A table without a language's column shows the key in that language, never a blank.
        {kWithoutChinese, Language::CHINESE, "はじめから", "はじめから"},
        {kWithoutChinese, Language::ENGLISH, "つづきから", "Continue"},
        {kWithoutChinese, Language::JAPANESE, "つづきから", "つづきから"},
    };
    for (const auto& c : cases) {
        // A new store for each case keeps one table or language from leaking into the next.
        StringDataStore store;
        store.stringCSV = Csv(c.table);
        store.selectedLanguage = c.language;
        StringUseCase strings(&store);
        EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText(c.key), c.shown) << c.key;
    }
}

// The missing column is logged once, however many labels look it up; the asset's own rows, which
// hold every language, still show their text.
TEST(Strings, AMissingLanguageColumnIsLoggedOnceByName) {
    gh::test::Harness h;
    StringDataStore store;
    store.stringCSV = Csv(kWithoutChinese);
    // The warning names the table by this path.
    store.stringCSV->path = "strings.csv";
    StringRowVO own;
    own.japaneseText = "もどる";
    own.chineseText = "返回";
    store.stringRowVOs = {own};
    store.selectedLanguage = Language::CHINESE;
    StringUseCase strings(&store);
    // Two keys from the table meet the missing column, which should still give a single warning.
    // The third key is in the store's own row and gets its Chinese text.
    EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText("はじめから"), "はじめから");
    EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText("つづきから"), "つづきから");
    EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText("もどる"), "返回");
    size_t logged = 0;
    for (const auto& line : h.Logs())
        if (line.text.find("the string table strings.csv has no column chineseText") != std::string::npos) {
            EXPECT_EQ(line.level, gh::LogLevel::Warning);
            ++logged;
        }
    EXPECT_EQ(logged, 1u);
}

TEST(Strings, AssetRowsComeFirstAndNoneRaisesForAFoundRow) {
    gh::test::Harness h;
    StringDataStore store;
    store.stringCSV = Csv(kTable);
    // The row has the same Japanese key as one in the table but another English text, so the
    // result shows which of the two is used.
    StringRowVO own;
    own.japaneseText = "はじめから";
    own.englishText = "Start";
    store.stringRowVOs = {own};
    store.selectedLanguage = Language::ENGLISH;
    StringUseCase strings(&store);
    EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText("はじめから"), "Start");
    auto rows = store.StringRowVOs();
    // One row of its own and two from the table make three. Both rows for the doubled key stay in
    // the list; the lookup takes the first.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].englishText, "Start");
    EXPECT_EQ(rows[1].englishText, "New Game");

    // No language is selected, and this key does have a row, so there is no text to choose and the
    // lookup throws instead of returning the key.
    store.selectedLanguage = Language::NONE;
    // The inner catch checks the message and throws the error on, so that the outer check still
    // sees its type.
    EXPECT_THROW(
        {
            try {
                strings.GetSelectedLanguageTextFromJapaneseKeyText("はじめから");
            } catch (const gh::ContentError& e) {
                EXPECT_STREQ(e.what(), "想定されていない形式です。");
                throw;
            }
        },
        gh::ContentError);
    EXPECT_THROW(store.GetFontFromSelectedLanguage(), gh::ContentError);

    // The player's --language wins over the asset's setting.
    StringDataStore::SetLanguageOverride(Language::CHINESE);
    // The store is still set to NONE, which threw above, so this result can only come from the
    // override.
    EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText("つづきから"), "继续");
    // Left set, the override would decide the language for later stores in the same process.
    StringDataStore::SetLanguageOverride(std::nullopt);
}

// Texts made in code fill their numbered marks; anything else in braces stays as written, and
// a value is never searched for marks itself.
TEST(Strings, FilledPatternsReplaceEachNumberedMarkOnce) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    // With two values, {2} has nothing to fill it and stays, as do the named, empty and unclosed
    // braces. A value "{1}" is put in as it is and not filled again. {10} is read as the number
    // ten, not as 1 followed by 0, while {00001} stays as written.
    for (const Case& c :
         {Case{"{0}をダイヤ{1}個と", {"手記", "5"}, "手記をダイヤ5個と"},
          Case{"{1}{0}{1}", {"a", "b"}, "bab"}, Case{"{2} {x} {} {0", {"a", "b"}, "{2} {x} {} {0"},
          Case{"{0}", {"{1}", "b"}, "{1}"},
          Case{"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
          Case{"{00001}", {"a"}, "{00001}"}}) {
        EXPECT_EQ(Orvo::UISystem::TextFormat::Fill(c.pattern, c.values), c.filled) << c.pattern;
    }
}

}  // namespace
