#pragma once

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"

namespace Orvo::WVRNEscape {

// Sits in every scene a quest is played in and lights the hint lamp when it starts, however the
// quest was entered (the stage start, the opening, a game over's retry, a room's door).
class QuestSceneRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    void Start() override;
    static void Fields(gh::FieldSet<QuestSceneRecepter>&) {}
};

}  // namespace Orvo::WVRNEscape
