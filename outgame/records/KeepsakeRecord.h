#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Fields.h"

namespace WVRNEscapeOut {

// The keepsakes the player took from the exchange (the rows of the kind おまけ, by their value),
// shown in the extras. One JSON text under its own key, written at every change.
struct KeepsakeRecord {
    static constexpr const char* SAVE_DATA_KEY = "KeepsakesKey";
    // More than this many is no record of ours: the record is damaged.
    static constexpr size_t kMaxKeepsakes = 1000;

    std::vector<int32_t> owned;

    // The stored record, or an empty one when none is stored or it cannot be read.
    static KeepsakeRecord Load();
    static bool Owns(int32_t keepsake);
    // Adds the keepsake (once) and saves at once.
    static void Add(int32_t keepsake);

    static void Fields(gh::FieldSet<KeepsakeRecord>& f) { f("owned", &KeepsakeRecord::owned); }
};

}  // namespace WVRNEscapeOut
