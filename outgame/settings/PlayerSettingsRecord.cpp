#include "outgame/settings/PlayerSettingsRecord.h"

#include <cstdio>
#include <cstdlib>

#include "engine/object/JsonRecord.h"
#include "outgame/records/SaveRecordText.h"

namespace WVRNEscapeOut {

Orvo::Comfort::PlayerSettings PlayerSettingsRecord::Load() {
    return SaveRecordText::Load<Orvo::Comfort::PlayerSettings>(
        kKey, [](const Orvo::Comfort::PlayerSettings& s) { return s.RangeError(); });
}

namespace {
// A float is written as its shortest text (0.3, not 0.30000001192092896); it reads back as the
// same float.
gh::Json ShortFloats(gh::Json record) {
    for (auto& item : record.items()) {
        gh::Json& value = item.value();
        if (!value.is_number_float()) continue;
        // The fewest digits that read back as the float (what to_chars writes, which not
        // every standard library has for floats).
        const float f = value.get<float>();
        char text[32];
        for (int digits = 1; digits <= 9; ++digits) {
            std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(f));
            if (std::strtof(text, nullptr) == f) break;
        }
        value = std::strtod(text, nullptr);
    }
    return record;
}
}  // namespace

void PlayerSettingsRecord::Change(const Orvo::Comfort::PlayerSettings& settings) {
    SaveRecordText::Save(kKey, ShortFloats(gh::JsonRecord::ToJsonValue(settings)).dump());
    Orvo::Comfort::Apply(settings);
}

}  // namespace WVRNEscapeOut
