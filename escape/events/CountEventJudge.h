/*
 * Three ways to compare a counter with a value (equal, at least, at most) and a table that pairs
 * each one with its text; a new value needs a row there too.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class CountEventJudge {
    等しい = 0,
    以上 = 1,
    以下 = 2,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::CountEventJudge> {
    using E = Orvo::EscapeFramework::CountEventJudge;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"等しい", E::等しい},
            {"以上", E::以上},
            {"以下", E::以下},
        };
        return names;
    }
};
