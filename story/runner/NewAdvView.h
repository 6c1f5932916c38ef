#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Template.h"
#include "engine/task/Run.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "escape/items/ItemDataStore.h"
#include "escape/scenario/NewCutVO.h"
#include "escape/view/INewAdvView.h"
#include "story/audio/ADVAudioDataStore.h"
#include "story/runner/ExcuteCommandResult.h"
#include "story/stage/ADVSpriteDataStore.h"
#include "story/stage/NewCharactersWrapView.h"
#include "story/views/ADVGameView.h"
#include "story/views/BackgroundView.h"
#include "story/views/FilterView.h"
#include "story/views/ImageView.h"
#include "story/views/NewEffectView.h"
#include "story/views/WindowView.h"

namespace Orvo::EscapeFramework {
class EscapeGameAudioPlayer;
class EscapeGameController;
class GameEvent;
}  // namespace Orvo::EscapeFramework

namespace Orvo::ADVGame {

class NewChoiceSelectView;
class StoryComforts;

// Plays one scenario over the escape room: rows one after another, text rows waiting for taps,
// choices and JUMP rows continuing at a DESTINATION label searched from the scenario's top. When
// the rows run out, or the player skips, the close callback runs once with the story event; the
// screen then fades out and removes itself.
class NewAdvView : public ADVGameView, public EscapeFramework::INewAdvView {
  public:
    using CloseCallBack = std::function<void(EscapeFramework::GameEvent*)>;

    static constexpr double SHOW_DELAY_MS = 550;
    static constexpr double FADE_SECONDS = 0.4;
    static constexpr double HIDE_DELAY_MS = 200;
    static constexpr double HIDE_HOLD_MS = 1500;
    static constexpr double CHARACTER_HIDE_WAIT_MS = 500;
    static constexpr double BLACK_OUT_WAIT_MS = 1100;
    static constexpr double SHAKE_WAIT_MS = 1150;
    static constexpr const char* MISSING_CLIP_SUFFIX = "が存在しないため再生されませんでした";
    // A row puts a character on the stage that the story picture store has no entry for.
    static constexpr const char* MISSING_ENTITY_MESSAGE = "キャラクターが登録されていません:";

    gh::Ref<gh::Button> screenButton;
    gh::Ref<gh::Button> skipButton;
    gh::Ref<WindowView> windowView;
    gh::Ref<gh::Canvas> advCanvas;
    std::shared_ptr<ADVSpriteDataStore> aDVSpriteDataStore;
    gh::Ref<NewCharactersWrapView> characterView;
    gh::Ref<BackgroundView> backgroundView;
    gh::Ref<ImageView> imageView;
    std::shared_ptr<ADVAudioDataStore> audioDataStore;
    std::shared_ptr<EscapeFramework::ItemDataStore> itemDataStore;
    gh::Ref<gh::CanvasGroup> canvasGroup;
    gh::Ref<gh::GameObject> _choiceSelectViewEmitter;
    gh::TemplateRef<NewChoiceSelectView> newChoiceSelectViewTemplate;
    gh::Ref<NewEffectView> newEffectView;
    gh::Ref<FilterView> filterView;

    // Returns at once; the scenario plays on from here.
    void Initialize(const std::vector<NewCutVO>& advScenarioData,
                    EscapeFramework::EscapeGameAudioPlayer* audioPlayer,
                    EscapeFramework::GameEvent* gameEvent, CloseCallBack closeCallBack) override;

    // Runs `data` in order; a jump continues in the whole scenario at its label's first
    // DESTINATION row, and a label that no row carries ends the scenario.
    gh::Task<void> ExcuteADV(std::vector<NewCutVO> data);
    gh::Task<ExcuteCommandResult> ExcuteCutCommand(NewCutVO row);

    // The skip button: the scenario ends now; no further row runs.
    void SkipADV();
    void HideSkipButton();

    gh::Task<void> ShowAdv();
    gh::Task<void> HideAdv();
    gh::Task<void> FadeIn();
    gh::Task<void> FadeOut();
    void SetCanvasGroupAlpha(float alpha);

    const std::vector<NewCutVO>& AdvScenarioData() const { return advScenarioData; }
    gh::rx::Observable<gh::rx::Unit> OnClickTrigger() const { return onClickTrigger.AsObservable(); }

    void Start() override;
    void OnDestroy() override;

    static void Fields(gh::FieldSet<NewAdvView>& f) {
        f("screenButton", &NewAdvView::screenButton);
        f("skipButton", &NewAdvView::skipButton);
        f("windowView", &NewAdvView::windowView);
        f("advCanvas", &NewAdvView::advCanvas);
        f("aDVSpriteDataStore", &NewAdvView::aDVSpriteDataStore);
        f("characterView", &NewAdvView::characterView);
        f("backgroundView", &NewAdvView::backgroundView);
        f("imageView", &NewAdvView::imageView);
        f("audioDataStore", &NewAdvView::audioDataStore);
        f("itemDataStore", &NewAdvView::itemDataStore);
        f("canvasGroup", &NewAdvView::canvasGroup);
        f("_choiceSelectViewEmitter", &NewAdvView::_choiceSelectViewEmitter);
        f("newChoiceSelectViewTemplate", &NewAdvView::newChoiceSelectViewTemplate);
        f("newEffectView", &NewAdvView::newEffectView);
        f("filterView", &NewAdvView::filterView);
    }

  private:
    static gh::Task<void> Play(gh::Ref<NewAdvView> self);
    static gh::Task<void> Skip(gh::Ref<NewAdvView> self);
    static gh::Task<void> Show(gh::Ref<NewAdvView> self);
    static gh::Task<void> Hide(gh::Ref<NewAdvView> self);
    static gh::Task<void> Fade(gh::Ref<NewAdvView> self, float from, float to);
    static gh::Task<void> RunRows(gh::Ref<NewAdvView> self, std::vector<NewCutVO> data);
    static gh::Task<ExcuteCommandResult> RunRow(gh::Ref<NewAdvView> self, NewCutVO row);
    static gh::Task<void> ShowText(gh::Ref<NewAdvView> self, NewCutVO row);
    static gh::Task<std::string> Choose(gh::Ref<NewAdvView> self, NewCutVO row);
    static gh::Task<void> WaitForTap(gh::Ref<NewAdvView> self);

    // Calls the close callback unless it has been called.
    void Close();
    void RecordReached(size_t row, const std::string& choiceLabel) const;
    void PlayClip(const std::string& name, bool music);
    void ShowImageNamed(const std::string& name);
    void ChangeCount(const NewCutVO& row, bool up);
    NewCharacterEntity* EntityOf(Character character) const;
    EscapeFramework::EscapeGameController* Controller() const;
    // The screen's back-log, auto mode and the rest, when the screen has them.
    StoryComforts* Comforts() const;

    std::vector<NewCutVO> advScenarioData;
    gh::Ref<EscapeFramework::EscapeGameAudioPlayer> audioPlayer;
    gh::Ref<EscapeFramework::GameEvent> gameEvent;
    CloseCallBack closeCallBack;
    gh::rx::Subject<gh::rx::Unit> onClickTrigger;
    bool isDEstroyed = false;
    bool closed = false;
    bool skipped = false;
    // The row running now, counted in the whole scenario: how its lines are known as read.
    std::ptrdiff_t currentRow = 0;
    gh::TaskHandle playing;
    gh::TaskHandle showing;
    std::vector<gh::tween::Tween> fades;
};

}  // namespace Orvo::ADVGame
