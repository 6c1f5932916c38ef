#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ArchitectureCoreUI.h"
#include "data/strings/Language.h"
#include "data/strings/StringRowVO.h"
#include "data/uisystem/UISystemInterfaces.h"
#include "engine/media/TextAsset.h"

namespace Orvo::UISystem {

// The string table: rows kept in the asset, then the rows of the shipped CSV (local rules),
// and the language shown. Fonts are font files: a content path or a file of the system.
class StringDataStore : public ArchitectureCore::UI::ADataStore, public IStringDataStore {
  public:
    std::string japanesFont;
    std::string englishFont;
    std::string chineseFont;
    Language selectedLanguage = Language::JAPANESE;
    std::shared_ptr<gh::TextAsset> stringCSV;
    std::vector<StringRowVO> stringRowVOs;

    static void Fields(gh::FieldSet<StringDataStore>& f) {
        f("japanesFont", &StringDataStore::japanesFont);
        f("englishFont", &StringDataStore::englishFont);
        f("chineseFont", &StringDataStore::chineseFont);
        f("selectedLanguage", &StringDataStore::selectedLanguage);
        f("stringCSV", &StringDataStore::stringCSV);
        f("stringRowVOs", &StringDataStore::stringRowVOs);
    }

    // The language shown: the one chosen in this run (the settings screen, or at start the saved
    // or the system's), else the player's --language, else the asset's setting.
    Language SelectedLanguage() const override;
    // A new list on every read: the asset's rows, then the CSV's, in table order.
    std::vector<StringRowVO> StringRowVOs() const override;
    // Raises "想定されていない形式です" for a language without a font (NONE).
    const std::string& GetFontFromSelectedLanguage() const;
    // The first row whose Japanese text is `japaneseText` exactly, asset rows first; nullptr
    // when none is. Reads the same rows as StringRowVOs without copying them.
    const StringRowVO* FindRow(const std::string& japaneseText) const;
    // A found row's text in the selected language. A row of a CSV table that has no column for
    // that language has no text in it: its Japanese text (the key) is shown instead, and the
    // missing column is logged once per table.
    const std::string& TextOf(const StringRowVO& row) const;
    // The header cells (field names) of the three languages' texts.
    static const char* ColumnOf(Language language);

    // A start option of the player (--language).
    static void SetLanguageOverride(std::optional<Language> language);
    static std::optional<Language> LanguageOverride();
    // The language chosen in this run; it wins over the start option (see ContentTranslations).
    static void SetChosenLanguage(std::optional<Language> language);
    static std::optional<Language> ChosenLanguage();

  private:
    // The CSV's rows, converted once per table text: a label start would otherwise convert the
    // whole table again.
    const std::vector<StringRowVO>& CsvRows() const;
    mutable const std::string* convertedText_ = nullptr;
    mutable size_t convertedSize_ = 0;
    mutable std::vector<StringRowVO> csvRows_;
    mutable std::unordered_map<std::string, size_t> firstCsvRow_;  // by Japanese text
    mutable bool csvHasColumn_[4] = {};                            // by Language
    mutable bool missingColumnLogged_[4] = {};
};

}  // namespace Orvo::UISystem
