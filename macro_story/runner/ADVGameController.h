#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ArchitectureCoreADVGame.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "macro_story/runner/ADVGameRepository.h"
#include "macro_story/views/AdvView.h"
#include "story/cuts/IADVGameController.h"

namespace Orvo::ADVGame {

// Plays a macro on the story screen: parses it, hands the screen one cut per step, follows
// jumps by re-parsing and finding the tagged cut, and closes the screen after the last cut.
class ADVGameController : public ArchitectureCore::ADVGame::AController<ADVGameRepository>,
                          public IADVGameController {
  public:
    static constexpr double OPEN_DELAY_MS = 550;
    static constexpr double FADE_SECONDS = 0.4;
    static constexpr double CLOSE_DELAY_MS = 200;
    static constexpr double CLOSE_HOLD_MS = 1500;
    static constexpr const char* SCENARIO_END_LOG = "isScenarioEnd!";
    static constexpr const char* MISSING_JUMP_MESSAGE = "jump先が存在しません:";
    // The tagged cut is the macro's first set: the cut before it, where a jump lands, does not
    // exist.
    static constexpr const char* JUMP_TO_FIRST_SET_MESSAGE = "jump先が先頭のカットのため移動できません:";

    std::shared_ptr<ADVGameRepository> repository;
    gh::Ref<AdvView> advView;
    gh::Ref<gh::CanvasGroup> canvasGroup;
    gh::Ref<gh::GameObject> shield;

    ADVGameRepository* Repository() const override { return repository.get(); }

    // Parse errors reach the caller; the screen opens 550 ms later and fades in.
    void StartADV(const std::string& macro, EndScenario endScenario) override;
    // The next cut, or the cut found through the tag `jumpTo` (not empty). A missing tag
    // throws and leaves the cursor where it was.
    void Next(const std::string& jumpTo) override;
    void AddSelect(int32_t selectNumber) override { selectedChoice.push_back(selectNumber); }
    void SetTagAction(TagAction tagAction) override;
    gh::rx::Observable<std::vector<int32_t>> ASVScenarioEndObservable() const override {
        return advScenarioEndSubject.AsObservable();
    }
    gh::rx::Observable<std::shared_ptr<ICutVO>> ADVCutObservable() const override {
        return advCutSunject.AsObservable();
    }
    const std::vector<std::shared_ptr<ICutVO>>& cutVOs() const;
    int32_t aDVCutCount() const { return static_cast<int32_t>(cutVOs().size()); }
    int32_t CurrentScenarioCutCount() const { return currentScenarioCutCount; }
    const std::vector<int32_t>& SelectedChoice() const { return selectedChoice; }
    // The macro text of the scenario started last.
    const std::string& Macro() const { return cacheMacro; }

    // Ends a scenario at once, without the fade: the screen is hidden and its music restored.
    void HideADVImmidiate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Fields(gh::FieldSet<ADVGameController>& f) {
        f("repository", &ADVGameController::repository);
        f("advView", &ADVGameController::advView);
        f("canvasGroup", &ADVGameController::canvasGroup);
        f("shield", &ADVGameController::shield);
    }

  private:
    // True (and closing started) when `n` is past the last cut.
    bool ExcuteScenarioEnd(int32_t n);
    void SetScreenActive(bool active);
    void SetAlpha(float alpha);
    static gh::Task<void> Open(gh::Ref<ADVGameController> self);
    static gh::Task<void> Close(gh::Ref<ADVGameController> self);
    static gh::Task<void> Fade(gh::Ref<ADVGameController> self, float from, float to);

    gh::rx::Subject<std::shared_ptr<ICutVO>> advCutSunject;
    gh::rx::Subject<std::vector<int32_t>> advScenarioEndSubject;
    int32_t currentScenarioCutCount = 0;
    std::vector<int32_t> selectedChoice;
    std::string cacheMacro;
    EndScenario endScenario;
    bool closing = false;
};

}  // namespace Orvo::ADVGame
