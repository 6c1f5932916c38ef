/*
 * Looks up text rows from two sources, the rows held in the asset itself and those parsed from its
 * CSV, and picks the font for the current language. The CSV is parsed on first need and kept with
 * an index by Japanese text, which FindRow uses.
 */
#include "data/StringDataStore.h"

#include "data/CSVParser.h"
#include "engine/core/ContentError.h"
#include "engine/core/StaticResets.h"
#include "engine/scene/DataAsset.h"

GH_DATA_ASSET(Orvo::UISystem::StringDataStore, "StringDataStore");

namespace Orvo::UISystem {

namespace {
// Shared by all StringDataStore objects; while it is empty, each one's own selectedLanguage
// counts.
std::optional<Language> languageOverride;
GH_STATIC_RESET([] { languageOverride.reset(); });
}  // namespace

void StringDataStore::SetLanguageOverride(std::optional<Language> language) { languageOverride = language; }

Language StringDataStore::SelectedLanguage() const { return languageOverride.value_or(selectedLanguage); }

const std::vector<StringRowVO>& StringDataStore::CsvRows() const {
    const std::string* text = stringCSV ? &stringCSV->text : nullptr;
    size_t size = text ? text->size() : 0;
    // The text's address and length decide whether the kept rows still apply; the rows and their
    // index are rebuilt together, since the index holds positions in the rows.
    if (text != convertedText_ || size != convertedSize_) {
        csvRows_ =
            text ? CSVParser::GetTeargetTypeDataFromLocalCSV<StringRowVO>(*text) : std::vector<StringRowVO>{};
        firstCsvRow_.clear();
        // try_emplace keeps the first entry, so of two rows with the same Japanese text the
        // earlier one is found.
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

// The asset's own rows win over CSV rows with the same text. The result points into this store's
// rows and must not be kept across a change to them.
const StringRowVO* StringDataStore::FindRow(const std::string& japaneseText) const {
    for (const auto& row : stringRowVOs)
        if (row.japaneseText == japaneseText) return &row;
    // Called before the index is searched, because this call brings the index up to date.
    const auto& rows = CsvRows();
    auto found = firstCsvRow_.find(japaneseText);
    return found == firstCsvRow_.end() ? nullptr : &rows[found->second];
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
            throw gh::ContentError("想定されていない形式です");
    }
}

}  // namespace Orvo::UISystem
