/*
 * Keeps a back handler registered from Start until OnDestroy. Each call of it opens the dialog and
 * waits for one answer, which either requests the quit or closes the dialog.
 */
#include "outgame/flow/TitleQuitConfirm.h"

#include "core/PlayerComforts.h"
#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/time/FrameLoop.h"

GH_COMPONENT(Orvo::WVRNEscape::TitleQuitConfirm, "TitleQuitConfirm");

namespace Orvo::WVRNEscape {

void TitleQuitConfirm::Start() {
    gh::Ref<TitleQuitConfirm> self = this;
    backHandler_ = Comfort::PushBackHandler([self] {
        if (self) self->Ask();
    });
}

void TitleQuitConfirm::OnDestroy() { Comfort::RemoveBackHandler(backHandler_); }

void TitleQuitConfirm::Ask() {
    if (!dialog) return;
    gh::Ref<Dialog> question = dialog;
    question->Open();
    // First() ends the subscription after one answer, so an answered question leaves no handler
    // behind to react to the next one.
    question->DealogResult()
        .First()
        .Subscribe([question](const DialogSelect& answer) {
            if (answer == DialogSelect::POSTIVE) {
                gh::Log::Info(kQuitLog);
                gh::FrameLoop::RequestQuit();
            } else if (question) {
                question->Close();
            }
        })
        .AddTo(this);
}

}  // namespace Orvo::WVRNEscape
