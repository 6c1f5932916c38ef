#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

namespace Orvo::WVRNEscape {

// The ending roll: when it has run, back to the title. Once it has been watched to its end,
// `skip` (a tap anywhere) passes it. With `roll` set, the roll begins when that object is first
// shown (the scene's epilogue shows it when it ends): its time and `skip` wait until then.
class EndRollScene : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr double kWaitMilliseconds = 66500;

    gh::Ref<gh::Button> skip;
    gh::Ref<gh::GameObject> roll;

    void Start() override;

  private:
    static gh::Task<void> Run(gh::Ref<EndRollScene> self);
    static void Leave();

  public:
    static void Fields(gh::FieldSet<EndRollScene>& f) {
        f("skip", &EndRollScene::skip);
        f("roll", &EndRollScene::roll);
    }
};

}  // namespace Orvo::WVRNEscape
