#pragma once
#include <functional>
#include <string>

#include "engine/task/Task.h"
#include "macro_story/cuts/ICommandWrapVO.h"
#include "story/views/ADVGameView.h"

namespace Orvo::ADVGame {

// One choice button of a choice panel.
class ASelectItemView : public ADVGameView {
  public:
    using SelectAction = std::function<void(const std::string&)>;

    // A macro-story choice: labelled with the first TEXT value, answering the first TARGET value;
    // always shown.
    virtual void Initialize(const CommandValueList& selectCommands, SelectAction selectAction) = 0;
    // Plays the hide animation; ends once it has stopped or the choice is inactive.
    virtual gh::Task<void> HideView() = 0;
    virtual void ShowView() = 0;
    virtual void DisableButton() = 0;
};

}  // namespace Orvo::ADVGame
