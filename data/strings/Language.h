#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::UISystem {

enum class Language : int { NONE = 0, JAPANESE = 1, CHINESE = 2, ENGLISH = 3 };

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
