/*
 * Drives one choice button: its label, the value it answers with, and its show and hide
 * animations. Both Initialize forms go through Bind but differ in visibility, as the text form
 * hides a choice with an empty value and the command form always shows it. A press sets
 * IsSelected, and it stays set until hiding has finished.
 */
#include "story/choices/SelectItemView.h"

#include <utility>

#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "macro_story/cuts/CommandWrapVO.h"

GH_COMPONENT(Orvo::ADVGame::SelectItemView, "SelectItemView");

namespace Orvo::ADVGame {

bool SelectItemView::IsAnimating() const {
    // An inactive choice counts as still, whatever its tweens report, so a wait on it can end.
    if (!gameObject()->activeInHierarchy()) return false;
    for (auto& animation : showAnimations)
        if (animation && animation->IsAnimating()) return true;
    return hideAnimation && hideAnimation->IsAnimating();
}

void SelectItemView::Bind(const std::string& label, const std::string& value, SelectAction selectAction) {
    if (text) text->text = label;
    jumpValue = value;
    if (!button) return;
    // Without this, a choice set up twice would answer one press twice, the first time with the
    // old value.
    button->onClick.RemoveAllListeners();
    gh::Ref<SelectItemView> self = this;
    button->onClick.AddListener([self, value, selectAction] {
        // Set before the action runs, so code reacting to the answer already sees this choice as
        // selected.
        if (self) self->IsSelected = true;
        if (selectAction) selectAction(value);
    });
    // Taking the saved transition also empties the slot, so it is restored once per DisableButton.
    if (keptTransition) button->transition = *std::exchange(keptTransition, std::nullopt);
    button->SetEnabled(true);
}

void SelectItemView::Initialize(const std::string& title, const std::string& value,
                                SelectAction selectAction) {
    Bind(title, value, std::move(selectAction));
    gameObject()->SetActive(!value.empty());
}

void SelectItemView::Initialize(const CommandValueList& selectCommands, SelectAction selectAction) {
    const CommandVO* label = CommandWrapVO::FindValue(selectCommands, CommandValueType::TEXT);
    const CommandVO* target = CommandWrapVO::FindValue(selectCommands, CommandValueType::TARGET);
    Bind(label ? label->Value() : std::string(), target ? target->Value() : std::string(),
         std::move(selectAction));
    gameObject()->SetActive(true);
}

void SelectItemView::ShowView() {
    gameObject()->SetActive(true);
    for (auto& animation : showAnimations)
        if (animation) animation->PlayTween();
}

// A choice that stops reacting keeps its look: the pressed one stays on screen for two seconds
// and must not turn grey. The press transition comes back when the choice is set up again.
void SelectItemView::DisableButton() {
    if (!button) return;
    // The test keeps a second call from overwriting the saved transition with None.
    if (button->transition != gh::Transition::None)
        keptTransition = std::exchange(button->transition, gh::Transition::None);
    button->SetEnabled(false);
}

gh::Task<void> SelectItemView::HideView() { return Hide(this); }

gh::Task<void> SelectItemView::Hide(gh::Ref<SelectItemView> self) {
    if (self->hideAnimation) {
        self->hideAnimation->PlayTween();
        // Also ends when the choice is destroyed or switched off, since its tween might then never
        // report a stop.
        auto stopped = gh::WaitUntil([self] {
            return !self || !self->gameObject()->activeInHierarchy() || !self->hideAnimation ||
                   !self->hideAnimation->IsAnimating();
        });
        co_await stopped;
    }
    if (self) self->IsSelected = false;
}

}  // namespace Orvo::ADVGame
