/*
 * Stores, reads back and removes one quest number with its room's scene name, each Enter replacing
 * the pair written before.
 */
#include "outgame/records/QuestRoomRecord.h"

#include "engine/io/Prefs.h"
#include "engine/object/JsonRecord.h"
#include "outgame/records/SaveRecordText.h"

namespace WVRNEscapeOut {

QuestRoomRecord QuestRoomRecord::Load() {
    return SaveRecordText::Load<QuestRoomRecord>(SAVE_DATA_KEY, [](const QuestRoomRecord& r) {
        // The size counts bytes: 200 pass, 201 make the loader set the record aside and return a
        // fresh one.
        return r.scene.size() > kMaxSceneName ? std::string("the scene name is too long") : std::string();
    });
}

void QuestRoomRecord::Enter(int32_t quest, const std::string& scene) {
    QuestRoomRecord record{quest, scene};
    SaveRecordText::Save(SAVE_DATA_KEY, gh::JsonRecord::ToJson(record));
}

void QuestRoomRecord::Clear() {
    if (!gh::Prefs::HasKey(SAVE_DATA_KEY)) return;
    gh::Prefs::DeleteKey(SAVE_DATA_KEY);
    gh::Prefs::Save();
}

}  // namespace WVRNEscapeOut
