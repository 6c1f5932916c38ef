/*
 * Five settings for what sets an event off, with a table that pairs each one with its text.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::EscapeFramework {

enum class EventExecuteTiming {
    Update実行 = 0,
    シーン読み込み時 = 1,
    クリックされた時 = 2,
    // An event with this timing is kept out of normalEvents() and waits for the event in its
    // chainEvent field to act.
    指定のイベントが実行完了した時 = 3,
    他のイベントから実行 = 4,
};

}  // namespace Orvo::EscapeFramework

template <>
struct gh::EnumNames<Orvo::EscapeFramework::EventExecuteTiming> {
    using E = Orvo::EscapeFramework::EventExecuteTiming;
    static const std::vector<std::pair<const char*, E>>& Get() {
        static const std::vector<std::pair<const char*, E>> names{
            {"Update実行", E::Update実行},
            {"シーン読み込み時", E::シーン読み込み時},
            {"クリックされた時", E::クリックされた時},
            {"指定のイベントが実行完了した時", E::指定のイベントが実行完了した時},
            {"他のイベントから実行", E::他のイベントから実行},
        };
        return names;
    }
};
