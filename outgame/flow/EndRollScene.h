#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"

namespace Orvo::WVRNEscape {

// The ending roll: when it has run, back to the title.
class EndRollScene : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr double kWaitMilliseconds = 66500;

    void Start() override;

  private:
    static gh::Task<void> Run(gh::Ref<EndRollScene> self);

  public:
    static void Fields(gh::FieldSet<EndRollScene>&) {}
};

}  // namespace Orvo::WVRNEscape
