/*
 * Defines the two selection conditions and a table pairing each with its name as text.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class SelectItemState {
    アイテムが選択されている = 0,
    アイテムが選択されていない = 1,
};

}  // namespace Orvo::EscapeFramework

// A value added to the enum needs a row here too, or this table has no name for it.
template <>
struct gh::EnumNames<Orvo::EscapeFramework::SelectItemState> {
    using E = Orvo::EscapeFramework::SelectItemState;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"アイテムが選択されている", E::アイテムが選択されている},
            {"アイテムが選択されていない", E::アイテムが選択されていない},
        };
        return names;
    }
};
