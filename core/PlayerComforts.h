#pragma once
#include <functional>
#include <string>

#include "engine/object/Fields.h"

namespace Orvo::Comfort {

// The player's own settings (the settings screen's record). Every value starts where the game
// behaves as authored, so a player who never opens the settings sees the game unchanged.
struct PlayerSettings {
    float musicVolume = 1.0f;       // 0 (silent) to 1
    float effectsVolume = 1.0f;     // 0 (silent) to 1
    float textSpeed = 20.0f;        // characters per second; 20 is the authored 0.05 s a character
    float autoAdvanceDelay = 1.5f;  // seconds a fully typed line stays before auto mode moves on
    bool fullScreen = false;        // window only
    // The language the game is played in ("ja", "en", "zh"); empty until the player chooses one,
    // and the game then starts in the system's.
    std::string language;

    static constexpr float kAuthoredTextSpeed = 20.0f;
    // What the settings screen offers; a stored value outside these is a damaged record.
    static constexpr float kMinTextSpeed = 5.0f, kMaxTextSpeed = 80.0f;
    static constexpr float kMinAutoAdvanceDelay = 0.5f, kMaxAutoAdvanceDelay = 5.0f;
    static constexpr const char* kLanguages[] = {"ja", "en", "zh"};

    // Empty when every value lies in its range, else what is wrong.
    std::string RangeError() const;

    bool operator==(const PlayerSettings&) const = default;

    static void Fields(gh::FieldSet<PlayerSettings>& f) {
        f("musicVolume", &PlayerSettings::musicVolume);
        f("effectsVolume", &PlayerSettings::effectsVolume);
        f("textSpeed", &PlayerSettings::textSpeed);
        f("autoAdvanceDelay", &PlayerSettings::autoAdvanceDelay);
        f("fullScreen", &PlayerSettings::fullScreen);
        f("language", &PlayerSettings::language);
    }

    // The authored seconds per character, scaled by the player's speed: at the default speed
    // the authored interval itself.
    float ScaleCharacterInterval(float authoredSeconds) const {
        return textSpeed > 0 ? authoredSeconds * (kAuthoredTextSpeed / textSpeed) : authoredSeconds;
    }
};

// The settings in force. The settings screen replaces them (and stores them); the story players
// and the mixer read them.
const PlayerSettings& Current();
void Apply(const PlayerSettings& settings);
// Called after every Apply; returns a number to pass to Unsubscribe.
int Subscribe(std::function<void(const PlayerSettings&)> listener);
void Unsubscribe(int id);

// Who answers the back key (Escape, a phone's back gesture): the most recently opened layer
// that asked for it (a dialog, the back-log, the settings screen). A layer pushes its handler
// when it opens and removes it when it closes, whichever way it closes.
int PushBackHandler(std::function<void()> onBack);
void RemoveBackHandler(int id);
// Runs the topmost handler; false when no layer asked for the key.
bool DispatchBack();

}  // namespace Orvo::Comfort
