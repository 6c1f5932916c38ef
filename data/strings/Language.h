#pragma once
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::UISystem {

enum class Language : int { NONE = 0, JAPANESE = 1, CHINESE = 2, ENGLISH = 3 };

// The languages the game is played in, the content's own (Japanese) first.
inline constexpr Language kPlayedLanguages[] = {Language::JAPANESE, Language::ENGLISH, Language::CHINESE};

// "ja", "en", "zh"; "" for NONE.
const char* LanguageCode(Language language);
// The played language a language tag names: "en", "en_US.UTF-8", "zh-Hans-CN", "ja-JP" (the
// language part alone counts, in any case); nullopt for any other.
std::optional<Language> LanguageFromCode(std::string_view code);

}  // namespace Orvo::UISystem

template <>
struct gh::EnumNames<Orvo::UISystem::Language> {
    static const std::vector<std::pair<const char*, Orvo::UISystem::Language>>& Get() {
        using L = Orvo::UISystem::Language;
        static const std::vector<std::pair<const char*, L>> names = {
            {"NONE", L::NONE}, {"JAPANESE", L::JAPANESE}, {"CHINESE", L::CHINESE}, {"ENGLISH", L::ENGLISH}};
        return names;
    }
};
