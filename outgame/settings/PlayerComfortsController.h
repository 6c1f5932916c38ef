#pragma once
#include "core/PlayerComforts.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"

namespace WVRNEscapeOut {

// Lives on the lasting controller object from the splash on: puts the stored settings in force
// before the first screen plays, passes them to the mixer and the window at every change, and
// answers the keys that work everywhere: Escape (and a phone's back key) for the topmost layer
// that asked for it, F11 for full screen.
class PlayerComfortsController : public gh::Component {
  public:
    // Mixer group of the music; every other sound is an effect and plays in the default group.
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kEffectsGroup = "";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The mixer's group volumes and the window's full screen, as the settings say.
    static void ApplyToPlatform(const Orvo::Comfort::PlayerSettings& settings);
    // The language a run starts in (the settings' language, else the system's) with its font;
    // the player calls it before the first screen, the controller again as it wakes.
    static void StartLanguage(const Orvo::Comfort::PlayerSettings& settings);

    static void Fields(gh::FieldSet<PlayerComfortsController>&) {}

  private:
    int subscription_ = 0;
};

}  // namespace WVRNEscapeOut
