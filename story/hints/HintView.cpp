/*
 * Holds at most one hint dialog: SetHintDialog replaces it with a copy of the template filled for
 * the current quest, and the bound Open and Close act on whichever dialog is held, doing nothing
 * when there is none. The entry object is switched separately.
 */
#include "story/hints/HintView.h"

#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/ui/UiEvent.h"
#include "outgame/quests/StageQuest.h"

GH_COMPONENT(Orvo::ADVGame::HintView, "HintView");
GH_METHOD(Orvo::ADVGame::HintView, "Open", &Orvo::ADVGame::HintView::Open);
GH_METHOD(Orvo::ADVGame::HintView, "Close", &Orvo::ADVGame::HintView::Close);

namespace Orvo::ADVGame {

void HintView::ShowHintDisplay() {
    if (hintDisplay) hintDisplay->SetActive(true);
}

void HintView::HideHintDisplay() {
    if (hintDisplay) hintDisplay->SetActive(false);
}

void HintView::SetHintDialog() {
    if (hintDialogView) gh::Destroy(hintDialogView->gameObject());
    // Cleared before the early returns, so with no current quest or no copy made, Open and Close
    // find nothing to act on instead of the destroyed dialog.
    hintDialogView = nullptr;
    std::optional<WVRNEscapeOut::StageQuest> quest = WVRNEscapeOut::StageQuest::Current();
    if (!quest) {
        gh::Log::Error("対象のクエストデータがありませんID=" +
                       std::to_string(WVRNEscapeOut::StageQuest::CurrentID()));
        return;
    }
    HintDialogView* dialog = hintDialogViewTemplate.Instantiate(gameObject()->transform());
    if (!dialog) return;
    dialog->gameObject()->SetActive(false);
    dialog->Initialize(hintDataStore ? hintDataStore->HintsOf(quest->chapter, quest->episode)
                                     : std::vector<HintEntity>{});
    hintDialogView = dialog;
}

void HintView::Open() {
    if (hintDialogView) hintDialogView->Open();
}

void HintView::Close() {
    if (hintDialogView) hintDialogView->Close();
}

}  // namespace Orvo::ADVGame
