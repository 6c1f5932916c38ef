/*
 * Fixes the number of each animation kind and pairs it with a text name.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// What a GlideAnimation animates.
enum class TweenType : int32_t {
    NONE = 0,
    SCALE = 1,
    LOCAL_POSTION_X = 2,
    LOCAL_POSTION_Y = 3,
    ALPHA = 4,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::TweenType> {
    using E = Orvo::ADVGame::TweenType;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // Built on the first call and shared afterwards. Nothing derives the names from the enum,
        // so a new enumerator needs its own pair here.
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"SCALE", E::SCALE},
            {"LOCAL_POSTION_X", E::LOCAL_POSTION_X},
            {"LOCAL_POSTION_Y", E::LOCAL_POSTION_Y},
            {"ALPHA", E::ALPHA},
        };
        return names;
    }
};
