#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

namespace Orvo::WVRNEscape {

// The game-over screen. It comes while the player is tapping through the room's messages, so its
// buttons take no press for GUARD_MILLISECONDS: a tap meant for a message does not choose.
class GameOverRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr double GUARD_MILLISECONDS = 800;

    gh::Ref<gh::Button> retryButton;
    gh::Ref<gh::Button> titleButton;
    gh::Ref<gh::Button> retryCardButton;  // its press is set in the scene (RetryModuleRecepter)

    // Retry loads the quest's scene again (no title card, no tickets); title goes to the title.
    void Start() override;
    static void Fields(gh::FieldSet<GameOverRecepter>& f) {
        f("retryButton", &GameOverRecepter::retryButton);
        f("titleButton", &GameOverRecepter::titleButton);
        f("retryCardButton", &GameOverRecepter::retryCardButton);
    }

  private:
    static gh::Task<void> Guard(gh::Ref<GameOverRecepter> self);
};

}  // namespace Orvo::WVRNEscape
