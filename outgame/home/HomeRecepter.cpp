/*
 * Picks one of two home layouts from a single flag in Awake, switching the parts through a helper
 * that skips unset references.
 */
#include "outgame/home/HomeRecepter.h"

#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "outgame/controller/EscapeOutInterfaces.h"

GH_COMPONENT(Orvo::WVRNEscape::HomeRecepter, "HomeRecepter");

namespace Orvo::WVRNEscape {

namespace {
void SetActive(const gh::Ref<gh::GameObject>& target, bool on) {
    if (target) target->SetActive(on);
}
}  // namespace

void HomeRecepter::Awake() {
    WVRNEscapeOut::IEscapeOutController* controller = Controller();
    // Without a controller the player counts as new, so the title shows and the character stays
    // hidden.
    const bool newPlayer = !controller || controller->UnAchievdQuest();
    SetActive(characterView, !newPlayer);
    SetActive(titleView, newPlayer);
    for (const auto* button : {&tweetButton, &shopButton, &menuButton, &extrasButton})
        SetActive(*button, !newPlayer);
    if (newPlayer && buttons) buttons->transform()->localPosition = unAchievedButtonsLocalPostion;
}

}  // namespace Orvo::WVRNEscape
