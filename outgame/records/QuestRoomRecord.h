#pragma once
#include <cstdint>
#include <string>

#include "engine/object/Fields.h"

namespace WVRNEscapeOut {

// The room of the quest being played: written whenever a room of a quest is entered, removed
// when the quest's progress is reset or the quest ends. While it is there, a player who left the
// room (through its menu, or by closing the game) can go back into it as it was.
struct QuestRoomRecord {
    static constexpr const char* SAVE_DATA_KEY = "QuestRoomKey";
    // A scene name longer than this is no name of ours: the record is damaged.
    static constexpr size_t kMaxSceneName = 200;

    int32_t quest = 0;
    std::string scene;

    // The stored record, or an empty one (scene "") when none is stored or it cannot be read.
    static QuestRoomRecord Load();
    static void Enter(int32_t quest, const std::string& scene);
    static void Clear();

    static void Fields(gh::FieldSet<QuestRoomRecord>& f) {
        f("quest", &QuestRoomRecord::quest);
        f("scene", &QuestRoomRecord::scene);
    }
};

}  // namespace WVRNEscapeOut
