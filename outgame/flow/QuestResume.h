#pragma once
#include <optional>

#include "outgame/records/QuestRoomRecord.h"

namespace Orvo::WVRNEscape {

// Going back into the room of the quest being played, as the player left it: from home, from
// the episode screen's continue, or from the settings opened in the room. Nothing is paid again
// and nothing is reset; the title card is passed.
class QuestResume {
  public:
    // The room to go back to: one of the current quest, and a scene of the game; none otherwise.
    static std::optional<WVRNEscapeOut::QuestRoomRecord> Resumable();
    // Loads that room (tweened); false when there is none or a scene change already runs.
    static bool Resume();
};

}  // namespace Orvo::WVRNEscape
