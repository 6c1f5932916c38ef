/*
 * Defines four screen effect values and pairs each with its own spelling as text; a value added to
 * the enumeration also needs a pair in the table to be found by name.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class ScreenEffectName {
    画面暗転 = 0,
    画面暗転解除 = 1,
    画面操作不能にする = 2,
    画面操作不能解除 = 3,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::ScreenEffectName> {
    using E = Orvo::EscapeFramework::ScreenEffectName;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // Built on the first call and then kept, so the returned reference stays valid.
        static const std::vector<std::pair<const char*, E>> names{
            {"画面暗転", E::画面暗転},
            {"画面暗転解除", E::画面暗転解除},
            {"画面操作不能にする", E::画面操作不能にする},
            {"画面操作不能解除", E::画面操作不能解除},
        };
        return names;
    }
};
