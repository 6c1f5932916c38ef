/*
 * Labels the kinds a macro line can have and pairs each with its name for lookup by gh::EnumNames.
 */
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame::ParseUtil {

// What one line of a macro is.
enum class ADVLineType : int32_t {
    NONE = 0,
    COMMENT = 1,
    COMMAND = 2,
    NAME = 3,
    TEXT = 4,
    // An empty line, which closes the open cut.
    CUT_SPLIT = 5,
};

}  // namespace Orvo::ADVGame::ParseUtil

template <>
struct gh::EnumNames<Orvo::ADVGame::ParseUtil::ADVLineType> {
    using E = Orvo::ADVGame::ParseUtil::ADVLineType;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // Nothing ties these rows to the enum, so a new kind must be added in both.
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE}, {"COMMENT", E::COMMENT}, {"COMMAND", E::COMMAND},
            {"NAME", E::NAME}, {"TEXT", E::TEXT},       {"CUT_SPLIT", E::CUT_SPLIT},
        };
        return names;
    }
};
