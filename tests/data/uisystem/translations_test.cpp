/*
 * Checks which text is shown for a Japanese one in each language. The texts come from small CSV
 * files written through the harness and from a string table attached to ContentTranslations, which
 * holds the chosen language for all callers. A test chooses a language, then asks for the shown
 * text or for a verdict on it. The attached store is a local of the test, so it is detached before
 * it goes out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/strings/ContentTranslations.h"
#include "data/strings/StringDataStore.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

using Orvo::UISystem::ContentTranslations;
using Orvo::UISystem::Language;
using Orvo::UISystem::StringDataStore;

std::shared_ptr<gh::TextAsset> Csv(std::string text) {
    auto asset = std::make_shared<gh::TextAsset>();
    asset->text = std::move(text);
    return asset;
}

// English in two files (one a folder down) and the string table; Chinese in the table only.
void WriteTranslations(gh::test::Harness& h) {
    // はい is also in the string table with another text, 空き has an empty translation, the quoted
    // row has a line break inside two cells, {0}個 is a pattern to fill, and 日本語 is its own
    // translation. Rows end in CRLF; the bare LF inside quotes belongs to the cell.
    h.Write("translations/en/scenes/Room.csv",
            "japanese,translation,where\r\n"
            "はい,Yes,scenes/Room.json:3\r\n"
            "空き,,scenes/Room.json:4\r\n"
            "\"二行\n目\",\"two\nlines\",scenes/Room.json:5\r\n"
            "{0}個,{0} pcs,\r\n"
            "日本語,日本語,\r\n");
    h.Write("translations/en/sheets/deep/Items.csv", "japanese,translation,where\r\nいいえ,No,\r\n");
    // This file and the next each offer a rival text for はい, so a lookup could give Broken or
    // Other if either were taken in.
    h.Write("translations/en/broken.csv", "japanese,translation\nはい,Broken\n");
    h.Write("translations/en/other.csv", "source,text\r\nはい,Other\r\n");
    h.Write("translations/zh/Room.csv", "japanese,translation,where\r\n鍵,钥匙,\r\n");
}

// はい differs here from its text in Room.csv, so the answer tells its source: Yes from the file,
// Label yes from the table.
StringDataStore Strings() {
    StringDataStore store;
    store.stringCSV =
        Csv("japaneseText,englishText,chineseText\r\nもどる,Back,返回\r\nはい,Label yes,是\r\n");
    return store;
}

TEST(ContentTranslations, TextsShowInTheLanguageChosenAndFallBackToTheirJapanese) {
    gh::test::Harness h;
    WriteTranslations(h);
    StringDataStore store = Strings();
    ContentTranslations::Attach(&store);
    struct Case {
        Language language;
        const char* japanese;
        const char* shown;
    } cases[] = {
        {Language::ENGLISH, "はい", "Yes"},   // a translation file before the string table
        {Language::ENGLISH, "いいえ", "No"},  // any depth of the language's folder
        {Language::ENGLISH, "二行\n目", "two\nlines"},
        {Language::ENGLISH, "空き", "空き"},  // a row still to be translated
        {Language::ENGLISH, "もどる", "Back"},
        {Language::ENGLISH, "未知", "未知"},
        {Language::ENGLISH, "はい ", "はい "},  // the whole text is the key
        {Language::CHINESE, "もどる", "返回"},
        {Language::CHINESE, "はい", "是"},
        {Language::CHINESE, "鍵", "钥匙"},
        {Language::JAPANESE, "はい", "はい"},
    };
    for (const Case& c : cases) {
        ContentTranslations::Choose(c.language);
        EXPECT_EQ(ContentTranslations::Of(c.japanese), c.shown) << c.japanese;
    }
    // The cases end in Japanese, so English is chosen again. Format looks up {0}個 as a key, gets
    // {0} pcs and puts the first argument in place of {0}.
    ContentTranslations::Choose(Language::ENGLISH);
    EXPECT_EQ(ContentTranslations::Format("{0}個", {"3"}), "3 pcs");
    EXPECT_TRUE(h.Logged("translations/en/broken.csv: the rows end in LF alone"));
    EXPECT_TRUE(h.Logged("translations/en/other.csv: the header has no column \"japanese\""));
    ContentTranslations::Detach(&store);
}

TEST(ContentTranslations, ALabelOnScreenTakesANewLanguageAtOnce) {
    gh::test::Harness h;
    WriteTranslations(h);
    StringDataStore store = Strings();
    ContentTranslations::Attach(&store);
    auto* label = gh::GameObject::Create("Label", nullptr, true)->AddComponent<gh::Text>();
    label->text = "もどる";
    EXPECT_EQ(label->shownText(), "もどる");
    ContentTranslations::Choose(Language::ENGLISH);
    EXPECT_EQ(label->shownText(), "Back");
    ContentTranslations::Choose(Language::CHINESE);
    EXPECT_EQ(label->shownText(), "返回");
    ContentTranslations::Choose(Language::JAPANESE);
    EXPECT_EQ(label->shownText(), "もどる");
    // The label keeps its Japanese, which is the key of each lookup. Were it overwritten with
    // Back, the change to Chinese would find no entry.
    EXPECT_EQ(label->text, "もどる");
    ContentTranslations::Detach(&store);
}

TEST(ContentTranslations, TheStartLanguageIsTheCommandLinesThenTheSavedThenTheSystemsThenTheTables) {
    struct Case {
        std::optional<Language> option;  // --language
        std::optional<Language> saved;
        std::vector<std::string> system;
        Language shown;
    } cases[] = {
        {std::nullopt, std::nullopt, {}, Language::JAPANESE},
        {std::nullopt, std::nullopt, {"C.UTF-8", "fr_FR", "zh_TW"}, Language::CHINESE},
        {std::nullopt, std::nullopt, {"en-US", "ja_JP"}, Language::ENGLISH},
        {std::nullopt, std::nullopt, {"fr_FR.UTF-8"}, Language::JAPANESE},
        {std::nullopt, Language::CHINESE, {"en_US.UTF-8"}, Language::CHINESE},
        {Language::ENGLISH, Language::CHINESE, {"zh_CN"}, Language::ENGLISH},
    };
    for (const Case& c : cases) {
        gh::test::Harness h;
        StringDataStore::SetLanguageOverride(c.option);
        StringDataStore store = Strings();
        ContentTranslations::Attach(&store);
        // The system's list is tried in order and languages without a translation are passed over:
        // C.UTF-8 and fr_FR give nothing, so zh_TW selects Chinese. In the next case en-US stands
        // ahead of ja_JP and wins. With fr_FR.UTF-8 alone nothing matches and Japanese remains.
        ContentTranslations::ChooseAtStart(c.saved, c.system);
        EXPECT_EQ(ContentTranslations::Shown(), c.shown) << (c.system.empty() ? "" : c.system[0]);
        // A choice in the settings wins over the command line's for the rest of the run.
        ContentTranslations::Choose(Language::JAPANESE);
        EXPECT_EQ(ContentTranslations::Shown(), Language::JAPANESE);
        ContentTranslations::Detach(&store);
    }
}

TEST(ContentTranslations, JapaneseLeftOnScreenIsToldInEachLanguage) {
    gh::test::Harness h;
    WriteTranslations(h);
    StringDataStore store = Strings();
    ContentTranslations::Attach(&store);
    struct Case {
        Language language;
        const char* shown;
        bool untranslated;
    } cases[] = {
        {Language::ENGLISH, "Yes", false},    {Language::ENGLISH, "空き", true},
        {Language::ENGLISH, "日本語", false},  // a translation, though Japanese
        {Language::ENGLISH, "3 ×", false},    {Language::CHINESE, "钥匙", false},
        {Language::CHINESE, "返回了", false},  // kanji alone may be Chinese
        {Language::CHINESE, "はい", true},     // kana never is
        {Language::CHINESE, "いいえ", true},  {Language::CHINESE, "空き", true},
        {Language::CHINESE, "未知", false},  // not known as Japanese anywhere
        {Language::JAPANESE, "はい", false},
    };
    for (const Case& c : cases) {
        ContentTranslations::Choose(c.language);
        // The argument is the text as shown, not a key to translate. In English 空き is reported,
        // but 日本語 is not, because a row gives it as a translation. In Chinese 空き is reported for
        // its kana き, while 未知 is all kanji and passes.
        EXPECT_EQ(ContentTranslations::LooksUntranslated(c.shown), c.untranslated) << c.shown;
    }
    ContentTranslations::Detach(&store);
}

TEST(ContentTranslations, FilesPastTheLimitsAreLeftUnreadAndSaidSo) {
    gh::test::Harness h;
    WriteTranslations(h);
    // The English folder holds four files at various depths, so a limit of 2 leaves two of them
    // out.
    ContentTranslations::CurrentLimits().maxFiles = 2;
    EXPECT_EQ(ContentTranslations::FilesOf(Language::ENGLISH).size(), 2u);
    EXPECT_TRUE(h.Logged("translations/en holds more than 2 translation files"));
    // The count limit is raised again so that size alone decides. Items.csv takes 43 bytes in
    // UTF-8 and is read; Room.csv is past 60 by its second row and is left out whole. No string
    // table is attached that could answer for はい instead.
    ContentTranslations::CurrentLimits().maxFiles = 100;
    ContentTranslations::CurrentLimits().maxFileBytes = 60;
    ContentTranslations::Choose(Language::ENGLISH);
    EXPECT_EQ(ContentTranslations::Of("はい"), "はい");
    EXPECT_EQ(ContentTranslations::Of("いいえ"), "No");
    EXPECT_TRUE(h.Logged("translations/en/scenes/Room.csv: larger than 60 bytes"));
}

TEST(ContentTranslations, RowsWrittenReadBackAsTheyWereWithTheirLines) {
    // The cells hold what a CSV writer has to quote: commas, quotes and line breaks. The line is 0
    // here because reading sets it, so the loop below does not compare it.
    const std::vector<Orvo::UISystem::TranslationRow> rows = {
        {"はい", "Yes", "scenes/A.json:3", 0},
        {"二行\n目、\"引用\"", "two,\nlines", "", 0},
        {"最後", "", "sheets/B.csv:9", 0},
    };
    const std::string text = ContentTranslations::WriteRows(rows);
    const auto read = ContentTranslations::ReadRows(text);
    ASSERT_EQ(read.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].japanese, rows[i].japanese);
        EXPECT_EQ(read[i].translation, rows[i].translation);
        EXPECT_EQ(read[i].where, rows[i].where);
    }
    EXPECT_EQ(read[0].line, 2);
    EXPECT_EQ(read[1].line, 3);
    EXPECT_EQ(read[2].line, 6) << "after a row over three lines";
}

}  // namespace
