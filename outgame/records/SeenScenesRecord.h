#pragma once
#include <string>

#include "engine/object/Fields.h"

namespace WVRNEscapeOut {

// Which long scenes the player has watched to their end: the opening and the ending roll play
// whole the first time and may be passed with a tap after that. One JSON text under its own key.
struct SeenScenesRecord {
    static constexpr const char* SAVE_DATA_KEY = "SeenScenesKey";

    bool opening = false;
    bool ending = false;

    // The stored record, or a fresh one when none is stored or it cannot be read (then kept
    // aside as the other records are).
    static SeenScenesRecord Load();
    void Save() const;

    // The stored record with `flag` set and saved at once.
    static void Mark(bool SeenScenesRecord::*flag);

    static void Fields(gh::FieldSet<SeenScenesRecord>& f) {
        f("opening", &SeenScenesRecord::opening);
        f("ending", &SeenScenesRecord::ending);
    }
};

}  // namespace WVRNEscapeOut
