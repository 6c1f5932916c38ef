#pragma once
#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"

namespace Orvo::WVRNEscape {

// The home character as a button: each tap draws a new comment. The first one is drawn 100 ms
// after the screen starts, once the views have subscribed to the comment streams.
class MyPageCharacterRecepter : public WVRNEscapeOut::BaseRecepter {
  public:
    static constexpr double kFirstDrawMilliseconds = 100;

    gh::Ref<gh::Button> button;

    void Start() override;

    static void Fields(gh::FieldSet<MyPageCharacterRecepter>& f) {
        f("button", &MyPageCharacterRecepter::button);
    }

  private:
    static gh::Task<void> FirstDraw(gh::Ref<MyPageCharacterRecepter> self);
};

}  // namespace Orvo::WVRNEscape
