/*
 * Puts the ticket and diamond counts on screen and offers the way to the shop. The ticket text is
 * rewritten from the controller in Update, while the diamond text follows a subscription made in
 * Start that writes when the watched value changes. Where a controller is missing, the ticket text
 * stays as it was, GotoShop does nothing and the diamond count reads 0.
 */
#include "outgame/economy/CountViews.h"

#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/rx/FrameStreams.h"
#include "engine/ui/UiEvent.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameController.h"

GH_COMPONENT(WVRNEscapeOut::TicketCountRecepter, "TicketCountRecepter");
GH_COMPONENT(WVRNEscapeOut::NessesaryTicketView, "NessesaryTicketView");
GH_METHOD(WVRNEscapeOut::NessesaryTicketView, "GotoShop", &WVRNEscapeOut::NessesaryTicketView::GotoShop);
GH_COMPONENT(Orvo::WVRNEscape::CurrentMoneyView, "CurrentMoneyView");
GH_COMPONENT(Orvo::WVRNEscape::OneDayAdGetDiamond, "OneDayAdGetDiamond");

namespace WVRNEscapeOut {

void TicketCountRecepter::Update() {
    IEscapeOutController* controller = Controller();
    if (controller && ticketCountText) ticketCountText->text = std::to_string(controller->GetTicketCount());
}

void NessesaryTicketView::GotoShop() {
    if (auto* controller = gh::FindFirst<EscapeOutController>()) controller->GotoShop();
}

}  // namespace WVRNEscapeOut

namespace Orvo::WVRNEscape {

void CurrentMoneyView::Start() {
    gh::Ref<OuteGame::OutGameController> controller = gh::FindFirst<OuteGame::OutGameController>();
    gh::Ref<CurrentMoneyView> self = this;
    // The controller is tested on each read, so the watch can go on after the controller is gone
    // and then yields 0.
    gh::rx::EveryValueChanged([controller] { return controller ? controller->CurrentMoney() : 0; })
        .Subscribe([self](const int32_t& money) {
            if (self && self->moneyText) self->moneyText->text = std::to_string(money);
        })
        .AddTo(this);
}

void OneDayAdGetDiamond::Start() {
    if (withoutVideoDisplay) withoutVideoDisplay->SetActive(true);
    if (withVideoDisplay) withVideoDisplay->SetActive(false);
}

}  // namespace Orvo::WVRNEscape
