#pragma once
#include "core/OutGameBase.h"
#include "outgame/EscapeOutInterfaces.h"

namespace WVRNEscapeOut {

// Owns the out-game use cases.
class EscapeOutTransmitter : public BaseTransmitter, public IEscapeOutTransmitter {};

}  // namespace WVRNEscapeOut
