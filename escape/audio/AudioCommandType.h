/*
 * Numbers the two audio commands and pairs each with its own spelling in a table built once, on
 * the first call of Get, and shared by reference after that.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class AudioCommandType {
    再生する = 0,
    停止する = 1,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::AudioCommandType> {
    using E = Orvo::EscapeFramework::AudioCommandType;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"再生する", E::再生する},
            {"停止する", E::停止する},
        };
        return names;
    }
};
