/*
 * Loads and saves the watched flags as one record, each Mark starting from a fresh Load so that
 * the other flag is kept.
 */
#include "outgame/records/SeenScenesRecord.h"

#include "engine/object/JsonRecord.h"
#include "outgame/records/SaveRecordText.h"

namespace WVRNEscapeOut {

SeenScenesRecord SeenScenesRecord::Load() { return SaveRecordText::Load<SeenScenesRecord>(SAVE_DATA_KEY); }

void SeenScenesRecord::Save() const { SaveRecordText::Save(SAVE_DATA_KEY, gh::JsonRecord::ToJson(*this)); }

void SeenScenesRecord::Mark(bool SeenScenesRecord::*flag) {
    SeenScenesRecord record = Load();
    // A flag already set costs no disk write.
    if (record.*flag) return;
    record.*flag = true;
    record.Save();
}

}  // namespace WVRNEscapeOut
