#include "outgame/settings/PlayerSettingsRecord.h"

#include <charconv>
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
        // The last byte is held back for the terminator: to_chars writes none, and strtod needs
        // one.
        char text[32];
        // Narrowing to float first is what shortens the text: as a double, 0.30000001192092896
        // would keep its digits.
        auto end = std::to_chars(text, text + sizeof text - 1, value.get<float>()).ptr;
        *end = '\0';
        value = std::strtod(text, nullptr);
    }
    return record;
}
}  // namespace

void PlayerSettingsRecord::Change(const Orvo::Comfort::PlayerSettings& settings) {
    gh::Json record = ShortFloats(gh::JsonRecord::ToJsonValue(settings));
    // A language is stored once the player has chosen one; until then the system's is used.
    if (settings.language.empty()) record.erase("language");
    SaveRecordText::Save(kKey, record.dump());
    Orvo::Comfort::Apply(settings);
}

}  // namespace WVRNEscapeOut
