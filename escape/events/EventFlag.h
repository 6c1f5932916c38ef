/*
 * On and off for a flag, with a table of their texts; ON is 0, so a plain cast to bool would turn
 * the meaning round, and GameEvent compares with ON instead.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class EventFlag {
    ON = 0,
    OFF = 1,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::EventFlag> {
    using E = Orvo::EscapeFramework::EventFlag;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"ON", E::ON},
            {"OFF", E::OFF},
        };
        return names;
    }
};
