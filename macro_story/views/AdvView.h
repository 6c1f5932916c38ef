#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/rx/Subscription.h"
#include "engine/scene/Template.h"
#include "macro_story/views/AAdvView.h"
#include "macro_story/views/ACharactersWrapView.h"
#include "macro_story/views/ChoiceSelectView.h"
#include "macro_story/views/EffectView.h"
#include "story/audio/ADVAudioPlayer.h"
#include "story/views/ABackgroundView.h"
#include "story/views/AImageView.h"
#include "story/views/AWindowView.h"
#include "story/views/FilterView.h"

namespace Orvo::EscapeFramework {
class EscapeGameController;
}

namespace Orvo::ADVGame {

class ADVGameController;
class StoryComforts;

// The macro runner's story screen: shows each cut the controller hands it (its condition
// first, then items, counts, effects, sound, window, background, picture, filter, stage and
// choices) and asks for the next cut on a tap, a black-out's end, a skipped cut or a choice.
class AdvView : public AAdvView {
  public:
    using TagAction = std::function<void(const std::string&)>;
    static constexpr const char* NO_ESCAPE_CONTROLLER_MESSAGE =
        "EscapeGameController がないため実行できないコマンドです:";
    static constexpr const char* NO_CHOICE_TEMPLATE_MESSAGE = "選択肢のテンプレートが設定されていません";

    gh::Ref<ABackgroundView> _backgroundView;
    gh::Ref<AImageView> _imageView;
    gh::Ref<FilterView> _filterView;
    gh::Ref<ACharactersWrapView> _charactersWrapView;
    gh::Ref<AWindowView> _windowView;
    gh::Ref<gh::GameObject> _choiceSelectViewEmitter;
    gh::TemplateRef<ChoiceSelectView> choiceSelectViewTemplate;
    gh::Ref<ADVAudioPlayer> aDVAudioPlayer;
    gh::Ref<EffectView> effectView;

    void Initialize();
    // Finishes a line still typing; otherwise, once the stage has stopped moving, asks the
    // controller for the next cut (or the cut's own jump target).
    gh::Task<void> Next(std::string jumpTo) override;
    // The screen's tap: Next, run on its own.
    void TapNext(std::string jumpTo);
    void SetTagAction(TagAction action) { tagAction = std::move(action); }
    void UpdateADVViews(const std::shared_ptr<ICutVO>& cutVo);
    void ExcuteItemGetAndLoast(const ICutVO& cutVo);
    void ExcuteCountEvents(const ICutVO& cutVo);
    bool ExcuteConditionJudgment(const ICutVO& cutVo);
    void SetChoiceView(const ICutVO& cutVo);
    gh::Task<void> ChoiceSelectAction(std::string selectValue);
    void AdvEndProgress() override;
    gh::rx::Observable<std::vector<int32_t>> ASVScenarioEndObservable() const override;
    gh::rx::Observable<std::shared_ptr<ICutVO>> ADVCutObservable() const override;

    static void Fields(gh::FieldSet<AdvView>& f) {
        f("_backgroundView", &AdvView::_backgroundView);
        f("_imageView", &AdvView::_imageView);
        f("_filterView", &AdvView::_filterView);
        f("_charactersWrapView", &AdvView::_charactersWrapView);
        f("_windowView", &AdvView::_windowView);
        f("_choiceSelectViewEmitter", &AdvView::_choiceSelectViewEmitter);
        f("choiceSelectViewTemplate", &AdvView::choiceSelectViewTemplate);
        f("aDVAudioPlayer", &AdvView::aDVAudioPlayer);
        f("effectView", &AdvView::effectView);
    }

  private:
    ADVGameController* Controller() const;
    void RecordReached(const ICutVO& cut, int choice) const;
    // The screen's back-log, auto mode and the rest, when the screen has them.
    StoryComforts* Comforts() const;
    EscapeFramework::EscapeGameController& EscapeController(const char* commandWord) const;
    static gh::Task<void> NextStep(gh::Ref<AdvView> self, std::string jumpTo);
    static gh::Task<void> Choose(gh::Ref<AdvView> self, std::string selectValue);

    gh::Ref<ChoiceSelectView> currentChoiseSelectView;
    std::shared_ptr<ICutVO> currentCut;
    gh::rx::Subscription cutDisposable;
    gh::rx::Subscription effectDisposable;
    TagAction tagAction;
    gh::Ref<EscapeFramework::EscapeGameController> escapeGameController;
    std::shared_ptr<gh::AudioClip> advPrevAudio;
};

}  // namespace Orvo::ADVGame
