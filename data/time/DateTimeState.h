#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

// Whether a trusted date is at hand. ERROR is never produced; callers treat it like EMPTY.
enum class DateTimeState : int32_t {
    EMPTY = 0,
    CONTAINS = 1,
    ERROR = 2,
};

template <>
struct gh::EnumNames<DateTimeState> {
    static const std::vector<std::pair<const char*, DateTimeState>>& Get() {
        static const std::vector<std::pair<const char*, DateTimeState>> names{
            {"EMPTY", DateTimeState::EMPTY},
            {"CONTAINS", DateTimeState::CONTAINS},
            {"ERROR", DateTimeState::ERROR},
        };
        return names;
    }
};
