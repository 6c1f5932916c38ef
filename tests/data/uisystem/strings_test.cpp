/*
 * Checks how a Japanese text serves as the key for finding its wording in the selected language.
 * Each case puts a CSV table held in memory into a StringDataStore, sets selectedLanguage and asks
 * a StringUseCase built on that store's address. The use case sees later changes to the store, so
 * a test can switch the language between two lookups.
 */
#include <gtest/gtest.h>

#include "data/StringDataStore.h"
#include "data/StringUseCase.h"
#include "engine/core/ContentError.h"
#include "tests/support/Harness.h"

namespace {

using Orvo::UISystem::Language;
using Orvo::UISystem::StringDataStore;
using Orvo::UISystem::StringRowVO;
using Orvo::UISystem::StringUseCase;

std::shared_ptr<gh::TextAsset> Csv(std::string text) {
    auto asset = std::make_shared<gh::TextAsset>();
    asset->text = std::move(text);
    return asset;
}

const char* kTable =
    "japaneseText,englishText,chineseText\r\n"
    "はじめから,New Game,新游戏\r\n"
    "つづきから,Continue,继续\r\n";
// The same rows with the columns moved, so a lookup that went by column position and not by header
// name would return the wrong language.
const char* kReordered =
    "englishText,chineseText,japaneseText\r\n"
    "New Game,新游戏,はじめから\r\n"
    "Continue,继续,つづきから\r\n";

TEST(Strings, LookupsByLanguageTableOrderAndMissingKeys) {
    gh::test::Harness h;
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
    };
    // An unknown key comes back as it was asked for, even under NONE, because no row is found
    // whose column would have to be chosen.
    for (const auto& c : cases) {
        StringDataStore store;
        store.stringCSV = Csv(c.table);
        store.selectedLanguage = c.language;
        StringUseCase strings(&store);
        EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText(c.key), c.shown) << c.key;
    }
}

TEST(Strings, AssetRowsComeFirstAndNoneRaisesForAFoundRow) {
    gh::test::Harness h;
    StringDataStore store;
    store.stringCSV = Csv(kTable);
    StringRowVO own;
    own.japaneseText = "はじめから";
    own.englishText = "Start";
    // The key now exists twice: as Start in this row and as New Game in the CSV.
    store.stringRowVOs = {own};
    store.selectedLanguage = Language::ENGLISH;
    StringUseCase strings(&store);
    EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText("はじめから"), "Start");
    auto rows = store.StringRowVOs();
    // One own row and two CSV rows make three. The ASSERT stops the test before the indexing below
    // could run past the end.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].englishText, "Start");
    EXPECT_EQ(rows[1].englishText, "New Game");

    store.selectedLanguage = Language::NONE;
    EXPECT_THROW(
        {
            try {
                strings.GetSelectedLanguageTextFromJapaneseKeyText("はじめから");
            } catch (const gh::ContentError& e) {
                EXPECT_STREQ(e.what(), "想定されていない形式です。");
                // Thrown again so the outer EXPECT_THROW still sees it; the inner catch only
                // checks the message.
                throw;
            }
        },
        gh::ContentError);
    EXPECT_THROW(store.GetFontFromSelectedLanguage(), gh::ContentError);

    // The player's --language wins over the asset's setting.
    StringDataStore::SetLanguageOverride(Language::CHINESE);
    // selectedLanguage is still NONE here, so without the override this lookup would throw.
    EXPECT_EQ(strings.GetSelectedLanguageTextFromJapaneseKeyText("つづきから"), "继续");
    StringDataStore::SetLanguageOverride(std::nullopt);
}

}  // namespace
