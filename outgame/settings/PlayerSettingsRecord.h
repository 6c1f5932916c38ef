#pragma once
#include <string>

#include "core/PlayerComforts.h"

namespace WVRNEscapeOut {

// The player's settings as stored: one JSON record under its own key, written to disk at every
// change like the other out-game records. A text that cannot be read, or holds a value outside
// what the settings screen offers, is kept aside and the defaults are used.
class PlayerSettingsRecord {
  public:
    static constexpr const char* kKey = "PlayerSettings";

    static Orvo::Comfort::PlayerSettings Load();
    // Stores the settings and puts them in force.
    static void Change(const Orvo::Comfort::PlayerSettings& settings);
};

}  // namespace WVRNEscapeOut
