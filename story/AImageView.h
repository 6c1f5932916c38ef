/*
 * A separate base type for image views, adding nothing to ADVGameView.
 */
#pragma once
#include "story/ADVGameView.h"

namespace Orvo::ADVGame {

class AImageView : public ADVGameView {};

}  // namespace Orvo::ADVGame
