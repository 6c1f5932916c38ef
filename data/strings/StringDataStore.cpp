/*
 * Answers which language is selected and gives the string table's texts and font for it. Rows come
 * from the asset and from a CSV text that CsvRows converts when first needed and keeps, with an
 * index by Japanese text, until that text changes. A label's text is found by FindRow and then
 * read by TextOf, which needs the very row FindRow returned. The chosen language and the start
 * option are shared by all stores.
 */
#include "data/strings/StringDataStore.h"

#include <functional>

#include "data/import/CSVParser.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/object/Docs.h"
#include "engine/scene/DataAsset.h"

GH_DATA_ASSET(Orvo::UISystem::StringDataStore, "StringDataStore");
GH_DOCS({"StringDataStore", "The string table of the labels marked useLocalize, and each language's font."},
        {"StringDataStore.japanesFont",
         "The font for Japanese: a content path, or a file of the system from /."},
        {"StringDataStore.englishFont", "The font for English."},
        {"StringDataStore.chineseFont", "The font for Chinese."},
        {"StringDataStore.selectedLanguage", "The language until the player picks one."},
        {"StringDataStore.stringCSV",
         "The table's CSV file (strings.csv): rows end in CR LF, keyed by japaneseText."},
        {"StringDataStore.stringRowVOs", "Rows kept in the asset, found before those of the CSV."},
        {"StringRowVO", "One label's texts; the Japanese one is its key."});

namespace Orvo::UISystem {

namespace {
// Unset differs from NONE: an unset value lets the next source decide, while NONE would be taken
// as the language.
std::optional<Language> languageOverride;
std::optional<Language> chosenLanguage;
GH_STATIC_RESET([] {
    languageOverride.reset();
    chosenLanguage.reset();
});
}  // namespace

void StringDataStore::SetLanguageOverride(std::optional<Language> language) { languageOverride = language; }
std::optional<Language> StringDataStore::LanguageOverride() { return languageOverride; }
void StringDataStore::SetChosenLanguage(std::optional<Language> language) { chosenLanguage = language; }
std::optional<Language> StringDataStore::ChosenLanguage() { return chosenLanguage; }

Language StringDataStore::SelectedLanguage() const {
    // With Chinese chosen and English as the override, Chinese is selected; with neither set, the
    // asset's own setting counts.
    return chosenLanguage.value_or(languageOverride.value_or(selectedLanguage));
}

const std::vector<StringRowVO>& StringDataStore::CsvRows() const {
    const std::string* text = stringCSV ? &stringCSV->text : nullptr;
    size_t size = text ? text->size() : 0;
    // The text's address and length stand for its content, which spares comparing the whole text
    // on each call.
    if (text != convertedText_ || size != convertedSize_) {
        const std::vector<std::string> jsonRows =
            text ? CSVParser::GetJsonArrayFromCSV(*text) : std::vector<std::string>{};
        csvRows_ = DataUtil::JsonRows::Read<StringRowVO>(jsonRows);
        for (Language language : {Language::JAPANESE, Language::CHINESE, Language::ENGLISH}) {
            // The enum's values 1 to 3 index the arrays of four; place 0 belongs to NONE and stays
            // false.
            const auto at = static_cast<size_t>(language);
            csvHasColumn_[at] = DataUtil::JsonRows::ColumnOf(jsonRows, ColumnOf(language)) != 0;
            // A newly converted table may warn again about a missing column.
            missingColumnLogged_[at] = false;
        }
        firstCsvRow_.clear();
        // try_emplace keeps the first index, so of two rows with the same key the earlier is
        // found, as in a search from the top.
        for (size_t i = 0; i < csvRows_.size(); ++i) firstCsvRow_.try_emplace(csvRows_[i].japaneseText, i);
        convertedText_ = text;
        convertedSize_ = size;
    }
    return csvRows_;
}

std::vector<StringRowVO> StringDataStore::StringRowVOs() const {
    std::vector<StringRowVO> rows = stringRowVOs;
    const auto& fromCsv = CsvRows();
    rows.insert(rows.end(), fromCsv.begin(), fromCsv.end());
    return rows;
}

// The pointer leads into the store's own rows and holds until they change or the CSV is converted
// again.
const StringRowVO* StringDataStore::FindRow(const std::string& japaneseText) const {
    for (const auto& row : stringRowVOs)
        if (row.japaneseText == japaneseText) return &row;
    // Must come before the search: this call brings firstCsvRow_ up to date.
    const auto& rows = CsvRows();
    auto found = firstCsvRow_.find(japaneseText);
    return found == firstCsvRow_.end() ? nullptr : &rows[found->second];
}

const char* StringDataStore::ColumnOf(Language language) {
    switch (language) {
        case Language::JAPANESE:
            return "japaneseText";
        case Language::CHINESE:
            return "chineseText";
        case Language::ENGLISH:
            return "englishText";
        default:
            return "";
    }
}

const std::string& StringDataStore::TextOf(const StringRowVO& row) const {
    const Language language = SelectedLanguage();
    const auto at = static_cast<size_t>(language);
    const auto& rows = CsvRows();
    // The row may lie in another vector, and only std::less orders unrelated pointers reliably; a
    // plain < does not.
    const std::less<const StringRowVO*> before;
    // Tells a CSV row by its address within csvRows_. A copy, such as one from StringRowVOs,
    // counts as an asset row and skips the missing-column fallback.
    const bool fromCsv =
        !rows.empty() && !before(&row, rows.data()) && before(&row, rows.data() + rows.size());
    if (!fromCsv || at >= std::size(csvHasColumn_) || language == Language::NONE || csvHasColumn_[at])
        return row.GetTextFromLanguage(language);
    if (!missingColumnLogged_[at]) {
        missingColumnLogged_[at] = true;
        // stringCSV cannot be null here: a row from the CSV exists only when there is a text.
        const std::string table = stringCSV->path.empty() ? stringCSV->name : stringCSV->path;
        gh::Log::Warning("the string table " + table + " has no column " + ColumnOf(language) +
                         ": its labels show their Japanese text");
    }
    return row.japaneseText;
}

const std::string& StringDataStore::GetFontFromSelectedLanguage() const {
    switch (SelectedLanguage()) {
        case Language::JAPANESE:
            return japanesFont;
        case Language::CHINESE:
            return chineseFont;
        case Language::ENGLISH:
            return englishFont;
        default:
            // Reached for NONE; callers that may have it selected check first, as UseFontOf does.
            throw gh::ContentError("想定されていない形式です");
    }
}

}  // namespace Orvo::UISystem
