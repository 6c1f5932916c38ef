#include "macro_story/runner/ADVGameController.h"

#include <algorithm>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "macro_story/views/AdvView.h"

GH_COMPONENT(Orvo::ADVGame::ADVGameController, "ADVGameController");

namespace Orvo::ADVGame {

const std::vector<std::shared_ptr<ICutVO>>& ADVGameController::cutVOs() const {
    static const std::vector<std::shared_ptr<ICutVO>> none;
    return repository ? repository->CutVOs() : none;
}

void ADVGameController::Awake() {
    if (shield) shield->SetActive(false);
}

void ADVGameController::Start() { HideADVImmidiate(); }

void ADVGameController::OnDestroy() { ArchitectureCore::ADVGame::ViewExtensions::CashClear(); }

void ADVGameController::StartADV(const std::string& macro, EndScenario callBack) {
    if (!repository) throw gh::ContentError("ADVGameController: repository is not set");
    // Parsing comes before any state is touched, so a throw here keeps the cursor, callback and
    // macro text of the previous scenario.
    repository->Initialize(macro);
    currentScenarioCutCount = 0;
    closing = false;
    endScenario = std::move(callBack);
    cacheMacro = macro;
    gh::Run(Open(this), this);
}

void ADVGameController::SetTagAction(TagAction tagAction) {
    if (advView) advView->SetTagAction(std::move(tagAction));
}

void ADVGameController::Next(const std::string& jumpTo) {
    // A tap or a black-out's end that arrives after the last cut must not close a second time.
    if (closing) return;
    if (!jumpTo.empty()) {
        repository->ReLoad(cacheMacro);
        const auto& cuts = cutVOs();
        auto tagged = std::find_if(cuts.begin(), cuts.end(), [&](const std::shared_ptr<ICutVO>& cut) {
            return cut->SelTagValue() == jumpTo;
        });
        if (tagged == cuts.end()) throw gh::ContentError(MISSING_JUMP_MESSAGE + jumpTo);
        const int32_t number = (*tagged)->Number();
        if (number == 0) throw gh::ContentError(JUMP_TO_FIRST_SET_MESSAGE + jumpTo);
        // The tagged set's list position is Number - 1, checked below like any other: the last
        // cut of the macro may be a jump's target.
        currentScenarioCutCount = number - 1;
    }
    if (ExcuteScenarioEnd(currentScenarioCutCount)) return;
    // The cursor moves before the cut is shown: a cut that fails to show is passed over by the
    // next tap instead of being applied again (its items and counts) on every tap.
    std::shared_ptr<ICutVO> cut = cutVOs()[static_cast<size_t>(currentScenarioCutCount)];
    ++currentScenarioCutCount;
    advCutSunject.OnNext(cut);
}

// With three cuts, n = 2 returns false and n = 3 ends the scenario. The flag is set before
// publishing, so a subscriber that calls Next again gets no further cut.
bool ADVGameController::ExcuteScenarioEnd(int32_t n) {
    if (n < aDVCutCount()) return false;
    closing = true;
    advScenarioEndSubject.OnNext(selectedChoice);
    gh::Run(Close(this), this);
    return true;
}

void ADVGameController::HideADVImmidiate() {
    // Still empty when Start calls this before any StartADV, hence the test.
    if (endScenario) endScenario();
    gh::Log::Info(SCENARIO_END_LOG);
    SetScreenActive(false);
    if (advView) advView->AdvEndProgress();
}

void ADVGameController::SetScreenActive(bool active) {
    if (advView) advView->gameObject()->SetActive(active);
}

void ADVGameController::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

gh::Task<void> ADVGameController::Open(gh::Ref<ADVGameController> self) {
    if (self->shield) self->shield->SetActive(true);
    auto wait = gh::Delay(OPEN_DELAY_MS);
    co_await wait;
    if (!self) co_return;
    // Alpha drops to 0 before activation so the screen does not flash at full opacity ahead of the
    // fade.
    self->SetAlpha(0);
    if (self->advView) self->advView->Initialize();
    self->SetScreenActive(true);
    gh::Run(Fade(self, 0, 1), self.get());
    if (self->shield) self->shield->SetActive(false);
}

gh::Task<void> ADVGameController::Close(gh::Ref<ADVGameController> self) {
    if (self->shield) self->shield->SetActive(true);
    auto wait = gh::Delay(CLOSE_DELAY_MS);
    co_await wait;
    if (!self) co_return;
    // The hold runs alongside the fade: the end comes 1700 ms after the close began.
    gh::Run(Fade(self, 1, 0), self.get());
    // The fade takes 400 of these 1500 ms, so the canvas stays transparent for about 1100 ms
    // before the callback.
    auto hold = gh::Delay(CLOSE_HOLD_MS);
    co_await hold;
    if (!self) co_return;
    if (self->endScenario) self->endScenario();
    gh::Log::Info(SCENARIO_END_LOG);
    self->SetScreenActive(false);
    if (self->shield) self->shield->SetActive(false);
}

gh::Task<void> ADVGameController::Fade(gh::Ref<ADVGameController> self, float from, float to) {
    gh::tween::Tween fade = gh::tween::Value(from, to, FADE_SECONDS,
                                             [self](float a) {
                                                 // The tween can outlive the controller, so each step
                                                 // tests the reference.
                                                 if (self) self->SetAlpha(a);
                                             })
                                .SetEase(gh::tween::Ease::Linear)
                                .Target(self->gameObject());
    auto done = gh::WaitWhile([fade] { return fade.IsActive(); });
    co_await done;
}

}  // namespace Orvo::ADVGame
