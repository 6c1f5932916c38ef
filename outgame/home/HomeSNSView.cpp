/*
 * Runs the share button around the controller's FirstSNS flag. Start shows the badge while the
 * flag is set; ShareHome reads the flag, grants the diamonds, clears flag and badge, and then
 * starts the share. What was granted travels with the callback, which picks the dialog's wording
 * by it.
 */
#include "outgame/home/HomeSNSView.h"

#include "data/strings/TextFormat.h"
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
    if (firstSNSDisplay) firstSNSDisplay->SetActive(controller && controller->FirstSNS());
}

void HomeSNSView::ShareHome() {
    bool granted = false;
    if (auto* controller = gh::FindFirst<OuteGame::OutGameController>()) {
        // Read before SetFirstSNS(false) below clears it: a press that finds the flag set adds 3
        // diamonds, one that finds it cleared adds none.
        granted = controller->FirstSNS();
        if (granted) controller->AddMoney(kFirstShareDiamonds);
        controller->SetFirstSNS(false);
    }
    if (firstSNSDisplay) firstSNSDisplay->SetActive(false);
    if (!shareController) {
        gh::Log::Warning("HomeSNSView: no share controller is set");
        return;
    }
    // Told once the picture is taken, so that the notice is not in it.
    gh::Ref<ConfirmDialog> dialog = resultDialog;
    // The callback holds its own dialog reference and flag, not this view, so it can run after
    // ShareHome has returned.
    shareController->Share(kShareText, [dialog, granted] {
        if (!dialog) return;
        using UISystem::TextFormat;
        dialog->Tell(TextFormat::Translate("シェアありがとう！"),
                     granted ? TextFormat::Format("ダイヤを{0}個受け取りました。",
                                                  {std::to_string(kFirstShareDiamonds)})
                             : TextFormat::Translate("シェアのボーナスは初回だけです。"),
                     TextFormat::Translate("とじる"));
    });
}

}  // namespace Orvo::WVRNEscape
