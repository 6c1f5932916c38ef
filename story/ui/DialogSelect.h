/*
 * Fixes the number of each dialog answer and pairs it with a text name.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

// A dialog's answer.
enum class DialogSelect : int32_t {
    NONE = 0,
    POSTIVE = 1,
    NEGATIVE = 2,
};

template <>
struct gh::EnumNames<DialogSelect> {
    static const std::vector<std::pair<const char*, DialogSelect>>& Get() {
        // The pairs are written by hand, so a new answer has to be added here too.
        static const std::vector<std::pair<const char*, DialogSelect>> names{
            {"NONE", DialogSelect::NONE},
            {"POSTIVE", DialogSelect::POSTIVE},
            {"NEGATIVE", DialogSelect::NEGATIVE},
        };
        return names;
    }
};
