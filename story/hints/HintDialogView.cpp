/*
 * Deals a quest's hints out to the dialog's buttons in order, each tap going to HintPage::Open,
 * and passes opening and closing on to the Dialog it holds.
 */
#include "story/hints/HintDialogView.h"

#include "data/strings/ContentTranslations.h"
#include "engine/object/Registry.h"
#include "engine/ui/UiEvent.h"
#include "story/hints/HintPage.h"

GH_COMPONENT(Orvo::ADVGame::HintDialogView, "HintDialogView");
GH_METHOD(Orvo::ADVGame::HintDialogView, "Open", &Orvo::ADVGame::HintDialogView::Open);
GH_METHOD(Orvo::ADVGame::HintDialogView, "Close", &Orvo::ADVGame::HintDialogView::Close);

namespace Orvo::ADVGame {

void HintDialogView::Initialize(const std::vector<HintEntity>& hints) {
    // With 3 hints and 5 buttons, buttons 0 to 2 are given a hint; hints beyond the last button
    // are dropped.
    for (size_t i = 0; i < hints.size() && i < hintButtonViews.size(); ++i)
        if (HintButtonView* view = hintButtonViews[i].get()) view->Initialize(hints[i], &HintPage::Open);
    for (auto& view : hintButtonViews)
        if (view) view->UnLock();
}

void HintDialogView::Open() {
    if (hintDialog) hintDialog->Open();
}

void HintDialogView::Close() {
    if (hintDialog) hintDialog->Close();
}

}  // namespace Orvo::ADVGame
