#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace Orvo::WVRNEscape {

// Discards the room progress when its scene starts, so the rooms that follow begin afresh, and
// with it the room to come back to.
class ClearEscapeGameUserDataRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    void Start() override;
    static void Fields(gh::FieldSet<ClearEscapeGameUserDataRecepter>&) {}
};

}  // namespace Orvo::WVRNEscape
