/*
 * Turns a press of the start button into one delayed scene change: OnGoto raises a flag, starts
 * the blur and launches Go, which waits a second and then picks the scene.
 */
#include "outgame/flow/TitleRecepter.h"

#include "engine/object/Registry.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/UiEvent.h"
#include "outgame/controller/EscapeOutInterfaces.h"

GH_COMPONENT(Orvo::WVRNEscape::TitleRecepter, "TitleRecepter");
// OnGoto is registered by name and also added as a click listener in Start. Should both reach it
// on one press, the loading flag lets only the first call through.
GH_METHOD(Orvo::WVRNEscape::TitleRecepter, "OnGoto", &Orvo::WVRNEscape::TitleRecepter::OnGoto);

namespace Orvo::WVRNEscape {

void TitleRecepter::Start() {
    if (!gotoButton) return;
    gh::Ref<TitleRecepter> self = this;
    gotoButton->onClick.AddListener([self] {
        if (self) self->OnGoto();
    });
}

void TitleRecepter::OnGoto() {
    if (loading) return;
    loading = true;
    if (blur) blur->Blur();
    StartCoroutine(Go(this));
}

gh::Task<void> TitleRecepter::Go(gh::Ref<TitleRecepter> self) {
    co_await gh::Delay(kWaitMilliseconds);
    if (!self) co_return;
    // Progress is read after the wait, just before the choice that depends on it.
    WVRNEscapeOut::IEscapeOutController* controller = self->Controller();
    // Without the lasting controllers (a scene tried on its own) the player counts as new.
    const bool newPlayer = !controller || controller->UnAchievdQuest();
    gh::SceneManager::LoadScene(newPlayer ? "WVRNOP" : "01_Home", gh::LoadSceneMode::Single);
}

}  // namespace Orvo::WVRNEscape
