/*
 * Keeps the list of owned keepsakes in the preference store; Owns and Add read the stored text
 * anew each time, so no copy in memory can go stale.
 */
#include "outgame/records/KeepsakeRecord.h"

#include <algorithm>

#include "engine/object/JsonRecord.h"
#include "outgame/records/SaveRecordText.h"

namespace WVRNEscapeOut {

KeepsakeRecord KeepsakeRecord::Load() {
    return SaveRecordText::Load<KeepsakeRecord>(SAVE_DATA_KEY, [](const KeepsakeRecord& r) {
        // A non-empty text makes the loader set the record aside and start empty: 1000 entries
        // pass, 1001 do not.
        return r.owned.size() > kMaxKeepsakes ? std::string("more keepsakes than the game has")
                                              : std::string();
    });
}

bool KeepsakeRecord::Owns(int32_t keepsake) {
    const std::vector<int32_t> owned = Load().owned;
    return std::find(owned.begin(), owned.end(), keepsake) != owned.end();
}

void KeepsakeRecord::Add(int32_t keepsake) {
    KeepsakeRecord record = Load();
    if (std::find(record.owned.begin(), record.owned.end(), keepsake) != record.owned.end()) return;
    record.owned.push_back(keepsake);
    SaveRecordText::Save(SAVE_DATA_KEY, gh::JsonRecord::ToJson(record));
}

}  // namespace WVRNEscapeOut
