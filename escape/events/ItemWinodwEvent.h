/*
 * Chooses between showing and hiding the item window, with a name table for the field system.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class ItemWinodwEvent {
    アイテム欄を表示する = 0,
    アイテム欄を非表示にする = 1,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::ItemWinodwEvent> {
    using E = Orvo::EscapeFramework::ItemWinodwEvent;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // A function-local static is built once, on the first call, and shared by later ones.
        static const std::vector<std::pair<const char*, E>> names{
            {"アイテム欄を表示する", E::アイテム欄を表示する},
            {"アイテム欄を非表示にする", E::アイテム欄を非表示にする},
        };
        return names;
    }
};
