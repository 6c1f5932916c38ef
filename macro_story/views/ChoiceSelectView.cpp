/*
 * Fills a panel of ready-made buttons with commands and later takes it away in timed steps.
 * Initialize switches the buttons off before showing the ones it needs. HideView passes the panel
 * to a static coroutine as a Ref, which lets the coroutine see after a wait whether the panel was
 * destroyed meanwhile.
 */
#include "macro_story/views/ChoiceSelectView.h"

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/RectTransform.h"

GH_COMPONENT(Orvo::ADVGame::ChoiceSelectView, "ChoiceSelectView");

namespace Orvo::ADVGame {

void ChoiceSelectView::Initialize(SelectAction selectAction,
                                  const std::vector<std::shared_ptr<ICommandWrapVO>>& commands,
                                  const std::string& selectTitle) {
    if (auto* rect = dynamic_cast<gh::RectTransform*>(transform())) rect->StretchToParent();
    for (auto& item : selectItems)
        if (item) item->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(true);
    // Six commands with four buttons show four; the last two commands get none.
    const size_t shown = std::min(commands.size(), selectItems.size());
    for (size_t i = 0; i < shown; ++i)
        if (selectItems[i]) selectItems[i]->ShowView();
    for (size_t i = 0; i < shown; ++i)
        if (selectItems[i] && commands[i])
            selectItems[i]->Initialize(commands[i]->CommandValues(), selectAction);
    if (selectTitleText) selectTitleText->text = selectTitle;
}

gh::Task<void> ChoiceSelectView::HideView() { return Hide(this); }

gh::Task<void> ChoiceSelectView::Hide(gh::Ref<ChoiceSelectView> self) {
    // The buttons are disabled before the first wait, so no second choice can be made while the
    // chosen one is held.
    for (auto& item : self->selectItems)
        if (item) item->DisableButton();
    for (auto& item : self->selectItems)
        if (item && !item->IsSelected && item->gameObject()->activeInHierarchy())
            item->StartCoroutine(item->HideView());
    auto hold = gh::Delay(SELECTED_HOLD_MS);
    co_await hold;
    if (!self) co_return;
    for (auto& item : self->selectItems)
        if (item && item->IsSelected) {
            if (item->gameObject()->activeInHierarchy()) item->StartCoroutine(item->HideView());
            break;
        }
    auto settled = gh::WaitUntil([self] {
        // A destroyed panel ends the wait, as there is nothing left to watch.
        if (!self) return true;
        for (auto& item : self->selectItems)
            if (item && item->IsAnimating()) return false;
        return true;
    });
    co_await settled;
    auto after = gh::Delay(AFTER_HIDE_MS);
    co_await after;
    if (!self) co_return;
    if (self->background) self->background->gameObject()->SetActive(false);
    gh::Destroy(self->gameObject());
}

// Switches things off without waiting and keeps the panel object, unlike HideView, which destroys
// it.
void ChoiceSelectView::HideImmediately() {
    for (auto& item : selectItems)
        if (item) item->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(false);
}

}  // namespace Orvo::ADVGame
