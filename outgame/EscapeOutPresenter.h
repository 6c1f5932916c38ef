#pragma once
#include "core/OutGameBase.h"
#include "outgame/EscapeOutInterfaces.h"

namespace WVRNEscapeOut {

// Re-exposes the use cases' streams to the views.
class EscapeOutPresenter : public BasePresenter, public IEscapeOutPresenter {};

}  // namespace WVRNEscapeOut
