#pragma once
#include "engine/task/Task.h"
#include "story/ADVGameView.h"

namespace Orvo::ADVGame {

// One choice button of a choice panel.
class ASelectItemView : public ADVGameView {
  public:
    // Plays the hide animation; ends once it has stopped or the choice is inactive.
    virtual gh::Task<void> HideView() = 0;
    virtual void ShowView() = 0;
    virtual void DisableButton() = 0;
};

}  // namespace Orvo::ADVGame
