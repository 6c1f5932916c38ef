#pragma once
#include <string>

#include "core/ArchitectureCoreUI.h"
#include "data/strings/Language.h"
#include "data/uisystem/UISystemInterfaces.h"

namespace Orvo::UISystem {

// One row of the string table: a Japanese text (the key) and its English and Chinese texts.
class StringRowVO : public ArchitectureCore::UI::AVO, public IStringRowVO {
  public:
    std::string japaneseText;
    std::string englishText;
    std::string chineseText;

    static void Fields(gh::FieldSet<StringRowVO>& f) {
        f("japaneseText", &StringRowVO::japaneseText);
        f("englishText", &StringRowVO::englishText);
        f("chineseText", &StringRowVO::chineseText);
    }

    const std::string& JapaneseText() const override { return japaneseText; }
    const std::string& EnglishText() const override { return englishText; }
    const std::string& ChineseText() const override { return chineseText; }
    // Raises "想定されていない形式です。" for a language without a column (NONE).
    const std::string& GetTextFromLanguage(Language language) const override;
};

}  // namespace Orvo::UISystem
