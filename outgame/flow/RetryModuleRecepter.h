#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace Orvo::WVRNEscape {

// The retry action, bound to a button in the scene file.
class RetryModuleRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    // Plays the current quest again through its title card, without spending tickets.
    void OnRetry();
    static void Fields(gh::FieldSet<RetryModuleRecepter>&) {}
};

}  // namespace Orvo::WVRNEscape
