#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// The once-a-day diamond offer: a panel that slides in while the reward is due and grants one
// diamond when the player confirms. With a waiting display, the panel also shows while the
// reward waits for a connection: that display in place of the button, so the player knows why.
class GetOneDayRewardDiamond : public gh::Component {
  public:
    static constexpr double SLIDE_SECONDS = 1;

    gh::Ref<gh::Button> button;
    gh::Ref<Dialog> confirmDialog;
    gh::Ref<Dialog> getResultDialog;
    gh::Ref<gh::GameObject> waitingDisplay;
    float showPostionX = 338;
    float hidePostionX = 896;

    void Start() override;
    void OnButton();

    static void Fields(gh::FieldSet<GetOneDayRewardDiamond>& f) {
        f("button", &GetOneDayRewardDiamond::button);
        f("confirmDialog", &GetOneDayRewardDiamond::confirmDialog);
        f("getResultDialog", &GetOneDayRewardDiamond::getResultDialog);
        f("waitingDisplay", &GetOneDayRewardDiamond::waitingDisplay);
        f("showPostionX", &GetOneDayRewardDiamond::showPostionX);
        f("hidePostionX", &GetOneDayRewardDiamond::hidePostionX);
    }

  private:
    enum class Offer { None, Due, Waiting };
    void Show(Offer offer);
    void Answer(DialogSelect select);
};

}  // namespace Orvo::WVRNEscape
