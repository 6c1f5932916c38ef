/*
 * Watches whether the daily ticket top-up is due, runs it when the answer turns true, and shows
 * how many tickets were gained. The controller is looked up once in Start; if there is none,
 * nothing is watched.
 */
#include "outgame/RecoverTicektModule.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/rx/FrameStreams.h"
#include "outgame/OutGameController.h"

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
    // A player already at the cap gains nothing, so no dialog opens; going from 2 to 5 shows ×3.
    if (before == after || !recoverTicektDealog) return;
    recoverTicektDealog->Open();
    recoverTicektDealog->SetBodyText("×" + std::to_string(after - before));
}

}  // namespace Orvo::WVRNEscape
