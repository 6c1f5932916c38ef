/*
 * Offers the menu while a room is loaded and takes the player out of the room from it. Show and
 * Hide work as a pair around a room, switching the button and the back key handler together. Both
 * ways out to another scene pass through Leave, which clears the room's views before it loads; the
 * hints open over the room without a load.
 */
#include "outgame/flow/QuestMenu.h"

#include "core/PlayerComforts.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "engine/ui/Input.h"
#include "escape/controller/EscapeGameController.h"
#include "story/hints/HintView.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::QuestMenu, "QuestMenu");
GH_METHOD(Orvo::WVRNEscape::QuestMenu, "Open", &Orvo::WVRNEscape::QuestMenu::Open);
GH_METHOD(Orvo::WVRNEscape::QuestMenu, "Close", &Orvo::WVRNEscape::QuestMenu::Close);
GH_METHOD(Orvo::WVRNEscape::QuestMenu, "GotoHome", &Orvo::WVRNEscape::QuestMenu::GotoHome);
GH_METHOD(Orvo::WVRNEscape::QuestMenu, "OpenSettings", &Orvo::WVRNEscape::QuestMenu::OpenSettings);
GH_METHOD(Orvo::WVRNEscape::QuestMenu, "OpenHints", &Orvo::WVRNEscape::QuestMenu::OpenHints);

namespace Orvo::WVRNEscape {

void QuestMenu::Show() {
    if (menuButton) menuButton->SetActive(true);
    // A nonzero id means the key is already taken. A second Show without this test would register
    // another handler and lose the id needed to remove the first.
    if (backHandler_) return;
    gh::Ref<QuestMenu> self = this;
    // The key does what a press of the button would: nothing while a message, a story, another
    // dialog or a scene change covers the room.
    backHandler_ = Comfort::PushBackHandler([self] {
        if (!self || !self->menuButton || SceneLoaderWithTween::loading) return;
        if (gh::Input::CanTap(self->menuButton.get())) self->Open();
    });
}

void QuestMenu::Hide() {
    Comfort::RemoveBackHandler(backHandler_);
    // Zero lets the next Show register the handler again.
    backHandler_ = 0;
    if (menuButton) menuButton->SetActive(false);
    PutAway();
}

// Takes the key back even if the menu is destroyed without a Hide.
void QuestMenu::OnDestroy() { Comfort::RemoveBackHandler(backHandler_); }

void QuestMenu::Open() {
    if (dialog && !SceneLoaderWithTween::loading) dialog->Open();
}

void QuestMenu::Close() {
    if (dialog) dialog->Close();
}

void QuestMenu::PutAway() {
    if (dialog && dialog->gameObject()->activeSelf()) dialog->gameObject()->SetActive(false);
}

void QuestMenu::GotoHome() { Leave(kHomeScene); }

void QuestMenu::OpenSettings() { Leave(kSettingsScene); }

void QuestMenu::OpenHints() {
    // The dialog must be gone first, or it would lie over the hints.
    PutAway();
    if (auto* hints = gh::FindFirst<ADVGame::HintView>()) hints->Open();
}

void QuestMenu::Leave(const char* scene) {
    // Tested before anything is hidden: a press during a running load leaves the room's views as
    // they are.
    if (SceneLoaderWithTween::loading) return;
    // The room's own views stay with the escape game; none of them belongs on the next screen.
    if (auto* escape = gh::FindFirst<EscapeFramework::EscapeGameController>()) {
        escape->HideHintDisplay();
        if (auto* items = escape->ItemWindowView()) items->Hide();
        if (escape->sceneTransitionView) escape->sceneTransitionView->gameObject()->SetActive(false);
        if (auto* message = escape->aDVWindowView.get()) message->Close();
    }
    // Gives up the button, the back key and the dialog before the load begins.
    Hide();
    SceneLoaderWithTween::LoadScene(scene, SceneLoadTweenType::CenterScale);
}

}  // namespace Orvo::WVRNEscape
