#pragma once
#include "engine/object/Component.h"

namespace Orvo::ADVGame {

// In a scene that carries it, story screens offer no skip: each frame it hides the skip button
// of the story screen it finds.
class StubHideSkipButtonModule : public gh::Component {
  public:
    void Update() override;
};

}  // namespace Orvo::ADVGame
