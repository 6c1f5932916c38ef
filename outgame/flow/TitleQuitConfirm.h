#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// On the title, the back key with nothing else open asks whether to quit: yes ends the game,
// no (or the back key again) closes the question. Nothing is lost by quitting: every record is
// saved when it changes.
class TitleQuitConfirm : public gh::Component {
  public:
    static constexpr const char* kQuitLog = "The player quit from the title";

    gh::Ref<Dialog> dialog;

    void Start() override;
    void OnDestroy() override;
    void Ask();

    static void Fields(gh::FieldSet<TitleQuitConfirm>& f) { f("dialog", &TitleQuitConfirm::dialog); }

  private:
    int backHandler_ = 0;
};

}  // namespace Orvo::WVRNEscape
