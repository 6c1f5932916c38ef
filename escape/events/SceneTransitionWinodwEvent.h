/*
 * Chooses between showing and hiding the scene transition window, and lists the names for both.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class SceneTransitionWinodwEvent {
    シーン遷移欄を表示する = 0,
    シーン遷移欄を非表示にする = 1,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::SceneTransitionWinodwEvent> {
    using E = Orvo::EscapeFramework::SceneTransitionWinodwEvent;
    static const std::vector<std::pair<const char*, E>>& Get() {
        // Each enumerator needs its own row here; one added above without a row has no name in
        // this table.
        static const std::vector<std::pair<const char*, E>> names{
            {"シーン遷移欄を表示する", E::シーン遷移欄を表示する},
            {"シーン遷移欄を非表示にする", E::シーン遷移欄を非表示にする},
        };
        return names;
    }
};
