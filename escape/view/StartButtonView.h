#pragma once
#include "core/EscapeFrameworkCore.h"

namespace Orvo::EscapeFramework {

// A button that starts the game afresh: pressing it discards the room progress.
class StartButtonView : public gh::Component, public IView {
  public:
    void ClearUserDate();

    // Hooks the press of the button on the same object (one is added when missing).
    void Awake() override;
};

}  // namespace Orvo::EscapeFramework
