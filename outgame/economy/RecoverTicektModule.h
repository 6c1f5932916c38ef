#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// While its screen is open: the first time the daily top-up is due, gives it and shows how many
// tickets it brought.
class RecoverTicektModule : public gh::Component {
  public:
    gh::Ref<Dialog> recoverTicektDealog;

    void Start() override;

    static void Fields(gh::FieldSet<RecoverTicektModule>& f) {
        f("recoverTicektDealog", &RecoverTicektModule::recoverTicektDealog);
    }

  private:
    void ShowResult(int before, int after);
    static gh::Task<void> OpenWhenStill(gh::Ref<RecoverTicektModule> self);
};

}  // namespace Orvo::WVRNEscape
