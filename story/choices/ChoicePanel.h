#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/World.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "story/choices/SelectItemView.h"

// What the scenario's and the macro cut's choice panels do alike once a choice is made. A panel
// passed here has the fields `selectItems` and `background`.
namespace Orvo::ADVGame::ChoicePanel {

constexpr double SELECTED_HOLD_MS = 2000;
constexpr double AFTER_HIDE_MS = 200;

// Takes the other buttons away at once and the chosen one SELECTED_HOLD_MS later; once nothing
// animates any more and AFTER_HIDE_MS have passed, hides the background and destroys the panel.
// Ends once the panel has been destroyed (at the end of that frame).
template <class Panel>
gh::Task<void> Hide(gh::Ref<Panel> self) {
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

// Deactivates every choice and the background at once.
inline void HideImmediately(const std::vector<gh::Ref<SelectItemView>>& items,
                            const gh::Ref<gh::Image>& background) {
    for (auto& item : items)
        if (item) item->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(false);
}

}  // namespace Orvo::ADVGame::ChoicePanel
