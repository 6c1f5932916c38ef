/*
 * Chooses whether an order answer event is meant for the correct or the incorrect outcome.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class OrderEventJudge {
    正解の時 = 0,
    不正解の時 = 1,
};

}  // namespace Orvo::EscapeFramework

// A full specialisation must be visible before the field system first uses the names of this enum,
// so it stays beside it.
template <>
struct gh::EnumNames<Orvo::EscapeFramework::OrderEventJudge> {
    using E = Orvo::EscapeFramework::OrderEventJudge;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"正解の時", E::正解の時},
            {"不正解の時", E::不正解の時},
        };
        return names;
    }
};
