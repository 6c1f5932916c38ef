/*
 * Three changes an event can make to a counter (raise, lower, reset to 0), with a table that pairs
 * each one with its text; a new value needs a row there as well.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class CountEventProgress {
    増やす = 0,
    減らす = 1,
    初期値0にする = 2,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::CountEventProgress> {
    using E = Orvo::EscapeFramework::CountEventProgress;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"増やす", E::増やす},
            {"減らす", E::減らす},
            {"初期値0にする", E::初期値0にする},
        };
        return names;
    }
};
