#pragma once
#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Prefs.h"
#include "engine/object/JsonRecord.h"

namespace WVRNEscapeOut {

// How an out-game record lives in the preference store: one JSON text under one key, written
// and flushed to disk at every change.
class SaveRecordText {
  public:
    // The record under `key`, or a fresh one when nothing is stored. A text that is no readable
    // record is kept aside as the room progress is (DamagedRecords) and a fresh record is used;
    // keys the text lacks keep their defaults.
    template <gh::HasFields T>
    static T Load(const std::string& key) {
        return Load<T>(key, [](const T&) { return std::string(); });
    }

    // The same, where a record whose values `check` finds wrong (it returns what is wrong, or
    // nothing) is damaged as well.
    template <gh::HasFields T, class Check>
    static T Load(const std::string& key, Check check) {
        T record{};
        std::string text = gh::Prefs::GetString(key, "");
        if (text.empty()) return record;
        try {
            gh::JsonRecord::FromJson(text, record, key);
            if (std::string wrong = check(record); !wrong.empty()) throw gh::ContentError(key + ": " + wrong);
        } catch (const std::exception& e) {  // whatever is wrong with the text, it is kept
            const std::string keptAs = gh::DamagedRecords::Keep(key, text);
            gh::Log::Error("The saved record could not be read and was kept under \"" + keptAs +
                           "\": " + e.what());
            record = T{};
        }
        return record;
    }

    static void Save(const std::string& key, const std::string& json) {
        gh::Prefs::SetString(key, json);
        gh::Prefs::Save();
    }
};

}  // namespace WVRNEscapeOut
