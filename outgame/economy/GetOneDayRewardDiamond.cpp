/*
 * Watches whether the daily diamond can be offered and slides its panel in or out to match. Start
 * reduces the controller's state to an Offer and Show applies it; a press runs through OnButton
 * and the confirm dialog to Answer, which requests the grant. Answer does not move the panel: it
 * slides away once the watched Offer becomes None.
 */
#include "outgame/economy/GetOneDayRewardDiamond.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/rx/FrameStreams.h"
#include "engine/tween/TransformTweens.h"
#include "outgame/controller/OutGameController.h"

GH_COMPONENT(Orvo::WVRNEscape::GetOneDayRewardDiamond, "GetOneDayRewardDiamond");
GH_METHOD(Orvo::WVRNEscape::GetOneDayRewardDiamond, "OnButton",
          &Orvo::WVRNEscape::GetOneDayRewardDiamond::OnButton);

namespace Orvo::WVRNEscape {

void GetOneDayRewardDiamond::Start() {
    gh::Ref<OuteGame::OutGameController> controller = gh::FindFirst<OuteGame::OutGameController>();
    gh::Ref<GetOneDayRewardDiamond> self = this;
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->OnButton();
        });
    // Without a waiting display, a reward waiting for a connection counts as None and the panel
    // stays hidden.
    const bool tellsWaiting = static_cast<bool>(waitingDisplay);
    // Show runs on a change of Offer, not on every frame, so a slide under way is not restarted
    // each time.
    gh::rx::EveryValueChanged([controller, tellsWaiting] {
        if (!controller) return Offer::None;
        if (controller->ShowAbleRewardDiamond()) return Offer::Due;
        return tellsWaiting && controller->RewardWaitsForConnection() ? Offer::Waiting : Offer::None;
    })
        .Subscribe([self](const Offer& offer) {
            if (self) self->Show(offer);
        })
        .AddTo(this);
}

void GetOneDayRewardDiamond::Show(Offer offer) {
    if (button) button->interactable = offer == Offer::Due;
    if (waitingDisplay) {
        waitingDisplay->SetActive(offer == Offer::Waiting);
        if (button) button->gameObject()->SetActive(offer != Offer::Waiting);
    }
    gh::tween::LocalMoveX(transform(), offer == Offer::None ? hidePostionX : showPostionX, SLIDE_SECONDS);
}

void GetOneDayRewardDiamond::OnButton() {
    if (!confirmDialog) return;
    confirmDialog->Open();
    gh::Ref<GetOneDayRewardDiamond> self = this;
    // First ends the subscription after one answer. Each press subscribes anew, so without it one
    // answer would also reach the subscriptions left by earlier presses.
    confirmDialog->DealogResult()
        .First()
        .Subscribe([self](const DialogSelect& select) {
            if (self) self->Answer(select);
        })
        .AddTo(this);
}

void GetOneDayRewardDiamond::Answer(DialogSelect select) {
    if (confirmDialog) confirmDialog->Close();
    if (select == DialogSelect::NEGATIVE) return;
    auto* controller = gh::FindFirst<OuteGame::OutGameController>();
    // Granted only while it is due: a confirm left open over midnight or offline gives nothing.
    if (!controller || !controller->ShowAbleRewardDiamond()) return;
    // Turned off at once so that a second press cannot start another grant while this one is under
    // way.
    if (button) button->interactable = false;
    // The callback holds the dialog's own Ref, so showing the result does not depend on this panel
    // still being there.
    gh::Ref<Dialog> result = getResultDialog;
    controller->ShowOneDayRewardDiamond([result] {
        if (result) result->Open();
    });
}

}  // namespace Orvo::WVRNEscape
