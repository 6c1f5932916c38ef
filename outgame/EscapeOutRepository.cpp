/*
 * Initializes the data store when the component wakes, not on first use.
 */
#include "outgame/EscapeOutRepository.h"

namespace WVRNEscapeOut {

void EscapeOutRepository::Awake() { store.Initialize(); }

}  // namespace WVRNEscapeOut
