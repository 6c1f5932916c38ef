/*
 * Fills a choice panel from the [seladd] commands of a cut and hides it again through ChoicePanel.
 * Initialize has to run before the panel is used, since it gives the items their values and the
 * callback that reports a selection.
 */
#include "macro_story/views/ChoiceSelectView.h"

#include "engine/object/Registry.h"
#include "engine/ui/RectTransform.h"
#include "story/choices/ChoicePanel.h"

GH_COMPONENT(Orvo::ADVGame::ChoiceSelectView, "ChoiceSelectView");

namespace Orvo::ADVGame {

void ChoiceSelectView::Initialize(SelectAction selectAction,
                                  const std::vector<std::shared_ptr<ICommandWrapVO>>& commands,
                                  const std::string& selectTitle) {
    if (auto* rect = dynamic_cast<gh::RectTransform*>(transform())) rect->StretchToParent();
    for (auto& item : selectItems)
        if (item) item->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(true);
    // Five commands with four items show four choices; the surplus is ignored. Item i takes
    // command i, which is what makes the index found by AdvView match the macro's order.
    const size_t shown = std::min(commands.size(), selectItems.size());
    for (size_t i = 0; i < shown; ++i)
        if (selectItems[i]) selectItems[i]->ShowView();
    for (size_t i = 0; i < shown; ++i)
        if (selectItems[i] && commands[i])
            selectItems[i]->Initialize(commands[i]->CommandValues(), selectAction);
    if (selectTitleText) selectTitleText->text = selectTitle;
}

gh::Task<void> ChoiceSelectView::HideView() { return ChoicePanel::Hide(gh::Ref<ChoiceSelectView>(this)); }

void ChoiceSelectView::HideImmediately() { ChoicePanel::HideImmediately(selectItems, background); }

}  // namespace Orvo::ADVGame
