/*
 * Gives out a one-time reward for sharing. Start shows the badge while the controller's
 * first-share flag is set; ShareHome spends that flag, hides the badge and passes the text to the
 * share controller.
 */
#include "outgame/home/HomeSNSView.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/ui/UiEvent.h"
#include "outgame/controller/OutGameController.h"

GH_COMPONENT(Orvo::WVRNEscape::HomeSNSView, "HomeSNSView");
GH_METHOD(Orvo::WVRNEscape::HomeSNSView, "ShareHome", &Orvo::WVRNEscape::HomeSNSView::ShareHome);

namespace Orvo::WVRNEscape {

void HomeSNSView::Start() {
    auto* controller = gh::FindFirst<OuteGame::OutGameController>();
    // With no controller the condition is false, so the badge is hidden.
    if (firstSNSDisplay) firstSNSDisplay->SetActive(controller && controller->FirstSNS());
}

void HomeSNSView::ShareHome() {
    if (auto* controller = gh::FindFirst<OuteGame::OutGameController>()) {
        // The flag is read before the next line clears it: the first press adds 3, a second press
        // adds nothing.
        if (controller->FirstSNS()) controller->AddMoney(kFirstShareDiamonds);
        controller->SetFirstSNS(false);
    }
    if (firstSNSDisplay) firstSNSDisplay->SetActive(false);
    if (shareController)
        shareController->Share(kShareText);
    else
        gh::Log::Warning("HomeSNSView: no share controller is set");
}

}  // namespace Orvo::WVRNEscape
