#pragma once
#include "core/OutGameBase.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace WVRNEscapeOut {

// Shows the ticket count, refreshed every frame.
class TicketCountRecepter : public BaseRecepter {
  public:
    gh::Ref<gh::Text> ticketCountText;
    void Update() override;
    static void Fields(gh::FieldSet<TicketCountRecepter>& f) {
        f("ticketCountText", &TicketCountRecepter::ticketCountText);
    }
};

// Where tickets are short: the way to the shop (the age check first).
class NessesaryTicketView : public BaseView {
  public:
    void GotoShop();
    static void Fields(gh::FieldSet<NessesaryTicketView>&) {}
};

}  // namespace WVRNEscapeOut

namespace Orvo::WVRNEscape {

// Shows the diamond count whenever it changes.
class CurrentMoneyView : public gh::Component {
  public:
    gh::Ref<gh::Text> moneyText;
    void Start() override;
    static void Fields(gh::FieldSet<CurrentMoneyView>& f) { f("moneyText", &CurrentMoneyView::moneyText); }
};

// The daily diamond comes without a video: shows the display that says so, hides the other.
class OneDayAdGetDiamond : public gh::Component {
  public:
    gh::Ref<gh::GameObject> withoutVideoDisplay;
    gh::Ref<gh::GameObject> withVideoDisplay;
    void Start() override;
    static void Fields(gh::FieldSet<OneDayAdGetDiamond>& f) {
        f("withoutVideoDisplay", &OneDayAdGetDiamond::withoutVideoDisplay);
        f("withVideoDisplay", &OneDayAdGetDiamond::withVideoDisplay);
    }
};

}  // namespace Orvo::WVRNEscape
