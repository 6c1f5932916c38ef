#pragma once
#include "core/OutGameBase.h"
#include "outgame/EscapeOutInterfaces.h"

namespace WVRNEscapeOut {

// The out-game controller: holds the out-game logic (the screens' operations join it later).
class EscapeOutController : public BaseController, public IEscapeOutController {};

}  // namespace WVRNEscapeOut
