/*
 * Defines the screen filters together with the spelling table that links each one to its text
 * name.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

enum class FilterType : int32_t {
    NONE = 0,
    SEPIA = 1,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::FilterType> {
    using E = Orvo::ADVGame::FilterType;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // Built once, on the first call; a new filter needs a row here too.
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"SEPIA", E::SEPIA},
        };
        return names;
    }
};
