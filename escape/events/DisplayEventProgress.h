/*
 * Two outcomes for a display event, show and hide, which the executor turns into SetActive(true)
 * and SetActive(false), along with a table that pairs each value with its text.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class DisplayEventProgress {
    表示する = 0,
    非表示にする = 1,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::DisplayEventProgress> {
    using E = Orvo::EscapeFramework::DisplayEventProgress;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"表示する", E::表示する},
            {"非表示にする", E::非表示にする},
        };
        return names;
    }
};
