#pragma once
#include "core/OutGameBase.h"
#include "outgame/EscapeOutInterfaces.h"

namespace WVRNEscapeOut {

// Reads and writes the out-game data stores.
class EscapeOutRepository : public BaseRepository, public IEscapeOutRepository {};

}  // namespace WVRNEscapeOut
