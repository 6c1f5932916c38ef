#pragma once
#include <string>
#include <vector>

#include "core/ArchitectureCoreUI.h"
#include "data/strings/StringDataStore.h"

namespace Orvo::UISystem {

// Looks texts up in the string table for the selected language.
class StringUseCase : public ArchitectureCore::UI::AUIUseCase, public IStringUseCase {
  public:
    explicit StringUseCase(const StringDataStore* stringDataStore) : stringDataStore(stringDataStore) {}

    Language SelectedLanguage() const override;
    std::vector<StringRowVO> StringRowVOs() const override;
    // The selected language's text of the first row keyed by `japaneseText`, or the key itself
    // when no row is (or no table is set).
    std::string GetSelectedLanguageTextFromJapaneseKeyText(const std::string& japaneseText) const override;

  private:
    const StringDataStore* stringDataStore;
};

}  // namespace Orvo::UISystem
