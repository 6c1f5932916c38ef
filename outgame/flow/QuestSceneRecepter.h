#pragma once

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"

namespace Orvo::WVRNEscape {

// Sits in every scene a quest is played in. When it starts it lights the hint lamp, however the
// quest was entered (the stage start, the opening, a game over's retry, a room's door), offers
// the room's menu, and records the room as the one to come back to; the menu goes with the room.
class QuestSceneRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    void Start() override;
    void OnDestroy() override;
    static void Fields(gh::FieldSet<QuestSceneRecepter>&) {}
};

}  // namespace Orvo::WVRNEscape
