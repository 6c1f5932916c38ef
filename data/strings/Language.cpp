/*
 * Converts between played languages and their codes, LanguageFromCode comparing with what
 * LanguageCode returns.
 */
#include "data/strings/Language.h"

#include <cctype>
#include <string>

namespace Orvo::UISystem {

const char* LanguageCode(Language language) {
    switch (language) {
        case Language::JAPANESE:
            return "ja";
        case Language::ENGLISH:
            return "en";
        case Language::CHINESE:
            return "zh";
        default:
            return "";
    }
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    // "en_US.UTF-8" is cut to "en"; without a separator, end is npos and substr keeps the whole
    // tag.
    const size_t end = code.find_first_of("-_.@");
    std::string head(code.substr(0, end));
    // tolower is undefined for negative char values, hence the cast.
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (Language language : kPlayedLanguages)
        if (head == LanguageCode(language)) return language;
    return std::nullopt;
}

}  // namespace Orvo::UISystem
