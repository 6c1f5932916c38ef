/*
 * Chooses whether a condition requires an item to be held or not to be held; the firing judge
 * switches on it.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class IGnitionPointItem {
    // A new enumerator also needs a case in that switch, which otherwise throws.
    アイテムを持っている = 0,
    アイテムを持っていない = 1,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::IGnitionPointItem> {
    using E = Orvo::EscapeFramework::IGnitionPointItem;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"アイテムを持っている", E::アイテムを持っている},
            {"アイテムを持っていない", E::アイテムを持っていない},
        };
        return names;
    }
};
