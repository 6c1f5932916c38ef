/*
 * Fills a choice panel's buttons from a row's titles and jump labels, reports the pressed label to
 * subscribers, and can hold a choice back to fade in later. Initialize belongs before
 * DelayFadeInSelect, because it records in `offered` which buttons the row uses. A press runs
 * through the callback into Select, which emits on `selectJump`; hiding the panel is a separate
 * call that first cancels the fades still pending.
 */
#include "story/choices/NewChoiceSelectView.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "escape/controller/EscapeGameController.h"
#include "story/choices/ChoicePanel.h"

GH_COMPONENT(Orvo::ADVGame::NewChoiceSelectView, "NewChoiceSelectView");

namespace Orvo::ADVGame {

void NewChoiceSelectView::Initialize(const std::vector<std::string>& titles,
                                     const std::vector<std::string>& jumpValues,
                                     const std::string& selectTitle) {
    if (auto* rect = dynamic_cast<gh::RectTransform*>(transform())) rect->StretchToParent();
    for (auto& item : selectItems)
        if (item) item->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(true);

    std::vector<std::pair<std::string, std::string>> shown;
    // Empty titles are dropped and later ones move up: "A", "", "C" fill the first two buttons,
    // and C keeps the third jump label. A title beyond the end of `jumpValues` gets an empty
    // label.
    for (size_t i = 0; i < titles.size(); ++i)
        if (!titles[i].empty()) shown.emplace_back(titles[i], i < jumpValues.size() ? jumpValues[i] : "");

    gh::Ref<NewChoiceSelectView> self = this;
    auto action = [self](const std::string& jumpValue) {
        if (self) self->Select(jumpValue);
    };
    offered.assign(selectItems.size(), false);
    for (size_t k = 0; k < shown.size() && k < selectItems.size(); ++k) {
        if (!selectItems[k]) continue;
        selectItems[k]->ShowView();
        selectItems[k]->Initialize(shown[k].first, shown[k].second, action);
        // Read back after Initialize, which does not show a choice without a jump label; the
        // active state therefore tells whether the button is really on offer.
        offered[k] = selectItems[k]->gameObject()->activeSelf();
    }

    if (selectTitleText) selectTitleText->text = selectTitle;
    if (titleView) titleView->SetActive(!selectTitle.empty());
}

void NewChoiceSelectView::Select(const std::string& jumpValue) {
    if (auto* controller = gh::FindFirst<EscapeFramework::EscapeGameController>()) {
        if (auto* definitions = controller->GetEscapeGameDefins())
            controller->PlaySE(definitions->DecisionSE());
    } else {
        gh::Log::Warning("NewChoiceSelectView: no EscapeGameController in the scene, so no decision sound");
    }
    // Emitted whether or not a sound could be played, so a scene without the controller can still
    // go on.
    selectJump.OnNext(jumpValue);
}

void NewChoiceSelectView::DelayFadeInSelect(int hideNumber, int sec) {
    // Counts buttons from 1 after empty titles were dropped, so 2 means the second button shown,
    // not necessarily the second title.
    if (hideNumber < 1 || hideNumber > static_cast<int>(selectItems.size()) || !selectItems[hideNumber - 1]) {
        gh::Log::Warning("DelayFadeInSelect: there is no choice " + std::to_string(hideNumber));
        return;
    }
    // A choice the row does not offer (no title, or no jump label) stays hidden: fading it in
    // would show a button that was never set up for this row.
    if (!offered.empty() && !offered[hideNumber - 1]) return;
    SelectItemView* item = selectItems[hideNumber - 1].get();
    auto* group = item->gameObject()->AddComponent<gh::CanvasGroup>();
    group->alpha = 0;
    item->gameObject()->SetActive(false);
    // The handle is kept so that Hide can cancel a fade that has not finished.
    heldBack.push_back(gh::Run(FadeInLater(item, group, sec), gameObject()));
}

gh::Task<void> NewChoiceSelectView::FadeInLater(gh::Ref<SelectItemView> item, gh::Ref<gh::CanvasGroup> group,
                                                int sec) {
    auto wait = gh::Delay(sec * 1000.0);
    co_await wait;
    if (!item || !group) co_return;
    item->gameObject()->SetActive(true);
    // Counted in steps so that float sums cannot add a 51st frame.
    const int steps = static_cast<int>(1.0f / HELD_BACK_ALPHA_STEP + 0.5f);
    // 1 / 0.02 + 0.5 truncates to 50 steps, so alpha runs 0.02, 0.04 and so on to exactly 1, one
    // step a frame. The last step skips the frame wait.
    for (int step = 1; step <= steps; ++step) {
        group->alpha = static_cast<float>(step) / static_cast<float>(steps);
        if (step < steps) {
            auto frame = gh::NextFrame();
            co_await frame;
        }
        if (!item || !group) co_return;
    }
    if (item->Button()) item->Button()->interactable = true;
}

gh::Task<void> NewChoiceSelectView::HideView() { return Hide(this); }

gh::Task<void> NewChoiceSelectView::Hide(gh::Ref<NewChoiceSelectView> self) {
    // A choice still held back stays away once the player has chosen.
    for (auto& pending : self->heldBack) pending.Cancel();
    auto hide = ChoicePanel::Hide(self);
    co_await hide;
}

void NewChoiceSelectView::HideImmediately() { ChoicePanel::HideImmediately(selectItems, background); }

}  // namespace Orvo::ADVGame
