#pragma once
#include "core/ArchitectureCoreADVGame.h"

namespace Orvo::ADVGame {

// Base of the story screens' presentation components.
class ADVGameView : public ArchitectureCore::ADVGame::AView {};

}  // namespace Orvo::ADVGame
