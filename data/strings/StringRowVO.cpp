/*
 * Picks one of a row's three text columns by language and returns a reference into that row, so
 * the row must outlive the result.
 */
#include "data/strings/StringRowVO.h"

#include "engine/core/ContentError.h"

namespace Orvo::UISystem {

const std::string& StringRowVO::GetTextFromLanguage(Language language) const {
    switch (language) {
        case Language::JAPANESE:
            return japaneseText;
        case Language::CHINESE:
            return chineseText;
        case Language::ENGLISH:
            return englishText;
        default:
            throw gh::ContentError("想定されていない形式です。");
    }
}

}  // namespace Orvo::UISystem
