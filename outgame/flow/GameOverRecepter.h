#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

namespace Orvo::WVRNEscape {

// The game-over screen.
class GameOverRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    gh::Ref<gh::Button> retryButton;
    gh::Ref<gh::Button> titleButton;

    // Retry loads the quest's scene again (no title card, no tickets); title goes to the title.
    void Start() override;
    static void Fields(gh::FieldSet<GameOverRecepter>& f) {
        f("retryButton", &GameOverRecepter::retryButton);
        f("titleButton", &GameOverRecepter::titleButton);
    }
};

}  // namespace Orvo::WVRNEscape
