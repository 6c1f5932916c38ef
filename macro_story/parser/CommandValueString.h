#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::ADVGame {

// The value words of a macro command line, by name. Their numbers are not those of
// CommandValueType; the parser maps words to kinds by its own rules.
enum class CommandValueString : int32_t {
    NONE = 0,
    stop = 1,
    file = 2,
    value = 3,
    消 = 4,
    have_item = 5,
    dont_have_item = 6,
    more_than = 7,
    less_than = 8,
    equal = 9,
    time = 10,
    出 = 11,
    反転 = 12,
    顔 = 13,
    up = 14,
    tb = 15,
    keyinput = 16,
    text = 17,
    target = 18,
};

}  // namespace Orvo::ADVGame

template <>
struct gh::EnumNames<Orvo::ADVGame::CommandValueString> {
    using E = Orvo::ADVGame::CommandValueString;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"NONE", E::NONE},
            {"stop", E::stop},
            {"file", E::file},
            {"value", E::value},
            {"消", E::消},
            {"have_item", E::have_item},
            {"dont_have_item", E::dont_have_item},
            {"more_than", E::more_than},
            {"less_than", E::less_than},
            {"equal", E::equal},
            {"time", E::time},
            {"出", E::出},
            {"反転", E::反転},
            {"顔", E::顔},
            {"up", E::up},
            {"tb", E::tb},
            {"keyinput", E::keyinput},
            {"text", E::text},
            {"target", E::target},
        };
        return names;
    }
};
