/*
 * Passes read-only queries on to a string table that may be null, in which case callers get NONE,
 * an empty list or their own key back.
 */
#include "data/strings/StringUseCase.h"

namespace Orvo::UISystem {

Language StringUseCase::SelectedLanguage() const {
    return stringDataStore ? stringDataStore->SelectedLanguage() : Language::NONE;
}

std::vector<StringRowVO> StringUseCase::StringRowVOs() const {
    return stringDataStore ? stringDataStore->StringRowVOs() : std::vector<StringRowVO>{};
}

std::string StringUseCase::GetSelectedLanguageTextFromJapaneseKeyText(const std::string& japaneseText) const {
    const StringRowVO* row = stringDataStore ? stringDataStore->FindRow(japaneseText) : nullptr;
    if (!row) return japaneseText;
    // `row` can only be set through a non-null stringDataStore, so it needs no second check.
    return stringDataStore->TextOf(*row);
}

}  // namespace Orvo::UISystem
