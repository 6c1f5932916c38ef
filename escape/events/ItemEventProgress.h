/*
 * Chooses between increasing (増やす) and decreasing (減らす), and gives the field system a text name
 * for each choice.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class ItemEventProgress {
    // The numbers are explicit, so reordering the enumerators does not change them.
    増やす = 0,
    減らす = 1,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::ItemEventProgress> {
    using E = Orvo::EscapeFramework::ItemEventProgress;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"増やす", E::増やす},
            {"減らす", E::減らす},
        };
        return names;
    }
};
