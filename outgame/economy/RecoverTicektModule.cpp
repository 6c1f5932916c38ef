#include "outgame/economy/RecoverTicektModule.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/rx/FrameStreams.h"
#include "engine/task/Awaitables.h"
#include "outgame/controller/OutGameController.h"
#include "story/ui/MyTweener.h"

GH_COMPONENT(Orvo::WVRNEscape::RecoverTicektModule, "RecoverTicektModule");

namespace Orvo::WVRNEscape {

void RecoverTicektModule::Start() {
    gh::Ref<OuteGame::OutGameController> controller = gh::FindFirst<OuteGame::OutGameController>();
    if (!controller) return;
    gh::Ref<RecoverTicektModule> self = this;
    gh::rx::EveryValueChanged([controller] { return controller && controller->RecoverAbleTicket(); })
        .Subscribe([self, controller](const bool& due) {
            if (!due || !self || !controller) return;
            controller->RecoverOneDayTicket([self](int before, int after) {
                if (self) self->ShowResult(before, after);
            });
        })
        .AddTo(this);
}

void RecoverTicektModule::ShowResult(int before, int after) {
    if (before == after || !recoverTicektDealog) return;
    recoverTicektDealog->SetBodyText("×" + std::to_string(after - before));
    StartCoroutine(OpenWhenStill(this));
}

// The top-up often comes while the screen is still zooming in; a dialog's zoom would stop that
// one half-way and leave the whole screen small, so the dialog waits for it.
gh::Task<void> RecoverTicektModule::OpenWhenStill(gh::Ref<RecoverTicektModule> self) {
    while (MyTweener::zoomTweener.IsActive()) co_await gh::NextFrame();
    if (self && self->recoverTicektDealog) self->recoverTicektDealog->Open();
}

}  // namespace Orvo::WVRNEscape
