#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "story/ui/DoBlur.h"

namespace Orvo::WVRNEscape {

// The title screen's start button.
class TitleRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr double kWaitMilliseconds = 1000;

    gh::Ref<gh::Button> gotoButton;
    gh::Ref<DoBlur> blur;
    bool loading = false;

    void Start() override;
    // The start button: blurs the title, then opens the opening for a new player or the home screen.
    // Presses after the first are ignored; the scene is left anyway.
    void OnGoto();

  private:
    static gh::Task<void> Go(gh::Ref<TitleRecepter> self);

  public:
    static void Fields(gh::FieldSet<TitleRecepter>& f) {
        f("gotoButton", &TitleRecepter::gotoButton);
        f("blur", &TitleRecepter::blur);
    }
};

}  // namespace Orvo::WVRNEscape
