#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

namespace Orvo::WVRNEscape {

// The title card before a quest: names the current quest, then shows the hint display and loads the
// quest's scene.
class StageStartRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr double kWaitMilliseconds = 3000;

    gh::Ref<gh::Text> title;
    gh::Ref<gh::Text> subTitle;

    void Start() override;

  private:
    static gh::Task<void> Run(gh::Ref<StageStartRecepter> self, std::string questScene);

  public:
    static void Fields(gh::FieldSet<StageStartRecepter>& f) {
        f("title", &StageStartRecepter::title);
        f("subTitle", &StageStartRecepter::subTitle);
    }
};

}  // namespace Orvo::WVRNEscape
