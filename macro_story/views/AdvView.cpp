/*
 * Drives the story screen of a running macro as a loop: a step asks the controller for a cut, the
 * cut comes back through the subscription made in Initialize, and UpdateADVViews passes it to the
 * sub-views. The next step starts from a tap, the end of a black-out, a failed condition or a
 * finished choice, and these paths meet in NextStep. Initialize has to run first, since it makes
 * the subscription and looks up the escape controller that item, count and term commands need.
 * currentCut keeps the shown cut so the following step can read its jump target.
 */
#include "macro_story/views/AdvView.h"

#include "engine/core/ContentError.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/scene/Coverage.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/ui/UiEvent.h"
#include "escape/controller/EscapeGameController.h"
#include "macro_story/parser/MacroNumber.h"
#include "macro_story/parser/OrvoADVMacroParseUtil.h"
#include "macro_story/runner/ADVGameController.h"
#include "macro_story/views/CharacterView.h"
#include "story/comforts/ReadLines.h"
#include "story/comforts/StoryComforts.h"
#include "story/cuts/CommandWrapVO.h"

GH_COMPONENT(Orvo::ADVGame::AdvView, "AdvView");
// The registered name "Next" leads to TapNext, which runs the step itself, and not to the member
// Next, whose task the caller has to await.
GH_METHOD(Orvo::ADVGame::AdvView, "Next", &Orvo::ADVGame::AdvView::TapNext);

namespace Orvo::ADVGame {

namespace esc = Orvo::EscapeFramework;

namespace {

// A command without a value of this kind gives an empty string, just like one whose value is
// empty; Holds tells the two apart.
std::string ValueOf(const ICommandWrapVO& command, CommandValueType kind) {
    const CommandVO* value = CommandWrapVO::FindValue(command.CommandValues(), kind);
    return value ? value->Value() : std::string();
}

bool Holds(const ICommandWrapVO& command, CommandValueType kind) {
    return CommandWrapVO::FindValue(command.CommandValues(), kind) != nullptr;
}

CommandType TypeOf(const ICommandWrapVO& command) { return command.CommandHeadVO().CommandType(); }

bool HasCommand(const ICutVO& cut, CommandType type) {
    for (const auto& command : cut.Commands())
        if (TypeOf(*command) == type) return true;
    return false;
}

}  // namespace

ADVGameController* AdvView::Controller() const {
    return ArchitectureCore::ADVGame::ViewExtensions::GetController<ADVGameController>(this);
}

StoryComforts* AdvView::Comforts() const { return gameObject()->GetComponent<StoryComforts>(); }

// The check happens only when a command needs the controller, so a macro without item, count or
// term commands also plays in a scene that has none. The command word ends up in the error
// message.
esc::EscapeGameController& AdvView::EscapeController(const char* commandWord) const {
    if (!escapeGameController)
        throw gh::ContentError(std::string(NO_ESCAPE_CONTROLLER_MESSAGE) + commandWord);
    return *escapeGameController;
}

void AdvView::Initialize() {
    // Read before the first cut can change the music, because AdvEndProgress plays this clip
    // again.
    advPrevAudio = aDVAudioPlayer ? aDVAudioPlayer->CurrentPlayAudio() : nullptr;
    escapeGameController = gh::FindFirst<esc::EscapeGameController>();
    if (effectView) effectView->ResetEffects();
    // Old subscriptions go before new ones are made; left alive, they would show a cut twice and
    // take two steps for one black-out.
    cutDisposable.Dispose();
    effectDisposable.Dispose();
    if (_charactersWrapView) _charactersWrapView->ClearCharacterCache();
    // The callbacks below can outlive the view, so they capture a Ref and test it instead of
    // capturing this.
    gh::Ref<AdvView> self = this;
    if (ADVGameController* controller = Controller()) {
        cutDisposable = controller->ADVCutObservable().Subscribe([self](const std::shared_ptr<ICutVO>& cut) {
            if (self) self->UpdateADVViews(cut);
        });
        cutDisposable.AddTo(gameObject());
    }
    if (effectView)
        effectDisposable = effectView->BlackOutEndObservable().Subscribe([self] {
            if (self) self->TapNext("");
        });
    if (StoryComforts* comforts = Comforts()) {
        // The callbacks go by position: whether a line is typing, whether the window is visible,
        // finish the line, take the next step.
        comforts->Attach({[self] { return self && self->_windowView && self->_windowView->IsTyping(); },
                          [self] {
                              return self && self->_windowView &&
                                     self->_windowView->gameObject()->activeInHierarchy();
                          },
                          [self] {
                              if (self && self->_windowView) self->_windowView->ShowAllText();
                          },
                          [self] {
                              if (self) self->TapNext("");
                          }});
        ADVGameController* controller = Controller();
        // The key is built from the macro text, so the controller must already hold the new macro
        // when Initialize runs.
        comforts->BeginScenario(ReadLinesRecord::ScenarioKey("cut", controller ? controller->Macro() : ""));
    }
    // Comes last because the first cut arrives through the subscription made above.
    TapNext("");
}

void AdvView::TapNext(std::string jumpTo) { gh::Run(NextStep(this, std::move(jumpTo)), gameObject()); }

gh::Task<void> AdvView::Next(std::string jumpTo) { return NextStep(this, std::move(jumpTo)); }

// Static with a Ref parameter: the coroutine's frame then owns a handle it can test after each
// wait, where a plain this could dangle.
gh::Task<void> AdvView::NextStep(gh::Ref<AdvView> self, std::string jumpTo) {
    if (self->_windowView && self->_windowView->IsTyping()) {
        self->_windowView->ShowAllText();
        co_return;
    }
    if (StoryComforts* comforts = self->Comforts()) comforts->LineLeft();
    auto frame = gh::NextFrame();
    co_await frame;
    // A destroyed view or a missing stage also ends the wait, so the coroutine cannot hang here;
    // the test after it sorts out the destroyed view.
    auto still = gh::WaitUntil([self] {
        if (!self || !self->_charactersWrapView) return true;
        for (const auto& slot : self->_charactersWrapView->CharacterViews())
            if (slot && slot->IsAnimating()) return false;
        return true;
    });
    co_await still;
    if (!self) co_return;
    // The shown cut's own jump target wins over the argument, even over the value of a choice just
    // made. With both empty the controller moves on to the following cut.
    if (self->currentCut && !self->currentCut->JumpToValue().empty())
        jumpTo = self->currentCut->JumpToValue();
    if (ADVGameController* controller = self->Controller()) controller->Next(jumpTo);
}

void AdvView::UpdateADVViews(const std::shared_ptr<ICutVO>& cutVo) {
    // Judged before anything else, so a skipped cut gives no items, changes no counts and is not
    // recorded as reached.
    if (!ExcuteConditionJudgment(*cutVo)) {
        TapNext("");
        return;
    }
    currentCut = cutVo;
    RecordReached(*cutVo, -1);
    ExcuteItemGetAndLoast(*cutVo);
    ExcuteCountEvents(*cutVo);
    // Effects are started and not awaited: the rest of the cut is set up without waiting for them
    // to finish. They are tied to the effect view's object.
    if (effectView)
        for (const auto& command : cutVo->Commands())
            gh::Run(effectView->DoEffect(command), effectView->gameObject());
    if (aDVAudioPlayer) {
        const OrvoAudioAsset* music = cutVo->OrvoAudio();
        // Called for a cut without music too, then with null, whereas a sound effect is played
        // only if the cut has one.
        aDVAudioPlayer->PlayAudio(music ? music->Audio() : nullptr);
        if (const OrvoAudioAsset* se = cutVo->SE()) aDVAudioPlayer->PlaySE(se->Audio());
    }
    if (_windowView) _windowView->SetWindowVO(cutVo->WindowVO());
    if (StoryComforts* comforts = Comforts())
        comforts->LineShown(cutVo->Number(), cutVo->WindowVO().WindowCharacterName(),
                            cutVo->WindowVO().WindowText());
    if (_backgroundView) _backgroundView->SetBackgroundVO(cutVo->BackgroundVO());
    if (_imageView) _imageView->SetView(*cutVo);
    if (_filterView) _filterView->SetView(*cutVo);
    if (_charactersWrapView) _charactersWrapView->SetView(*cutVo);
    SetChoiceView(*cutVo);
    // Runs after the views have the cut, and also for a cut whose action value is empty.
    if (tagAction) tagAction(cutVo->ActionValue());
}

// Two passes, so gains come before losses whatever the order of the lines: a cut that both gets
// and loses the same item ends with the loss.
void AdvView::ExcuteItemGetAndLoast(const ICutVO& cut) {
    for (const auto& command : cut.Commands())
        if (TypeOf(*command) == CommandType::ITEMGET)
            EscapeController("itemget").GetItem(ValueOf(*command, CommandValueType::TARGET));
    for (const auto& command : cut.Commands())
        if (TypeOf(*command) == CommandType::ITEMLOST)
            EscapeController("itemlost").LostItem(ValueOf(*command, CommandValueType::TARGET));
}

void AdvView::ExcuteCountEvents(const ICutVO& cut) {
    struct Kind {
        CommandType type;
        const char* word;
        void (esc::EscapeGameController::*apply)(const std::string&, int32_t);
    };
    static const Kind kinds[] = {
        {CommandType::COUNTUP, "countup", &esc::EscapeGameController::IncreaseCountEvent},
        {CommandType::COUNTDOWN, "countdown", &esc::EscapeGameController::DecreaseCountEvent},
        {CommandType::SETCOUNT, "setcount", &esc::EscapeGameController::SetCountEvent},
    };
    // The outer loop runs over the kinds, so the order is countup, countdown, setcount and not the
    // order of the lines. With a count of 3, "setcount 1" written above "countup 2" still gives 5
    // first and then 1.
    for (const Kind& kind : kinds)
        for (const auto& command : cut.Commands()) {
            if (TypeOf(*command) != kind.type) continue;
            const int32_t amount = MacroNumber::Parse(ValueOf(*command, CommandValueType::VALUE));
            (EscapeController(kind.word).*kind.apply)(ValueOf(*command, CommandValueType::TARGET), amount);
        }
}

// Each kind of test is read from the first term command holding it; every test read must hold.
bool AdvView::ExcuteConditionJudgment(const ICutVO& cut) {
    // A cut without a term command is shown unconditionally, and so is one whose term commands
    // hold none of the tests below.
    if (!HasCommand(cut, CommandType::TERM)) return true;
    auto first = [&](CommandValueType kind) -> const ICommandWrapVO* {
        for (const auto& command : cut.Commands())
            if (TypeOf(*command) == CommandType::TERM && Holds(*command, kind)) return command.get();
        return nullptr;
    };
    auto count = [&](const ICommandWrapVO& command) {
        return EscapeController("term").GetNumberEventValue(ValueOf(command, CommandValueType::TARGET));
    };
    auto value = [](const ICommandWrapVO& command) {
        return MacroNumber::Parse(ValueOf(command, CommandValueType::VALUE));
    };
    // &= does not short-circuit: later tests are still evaluated after one has failed, so a
    // malformed value or a missing controller shows up regardless of the earlier results.
    bool pass = true;
    if (auto* c = first(CommandValueType::HAVE_ITEM))
        pass &= EscapeController("term").GetItemPossession(ValueOf(*c, CommandValueType::TARGET));
    if (auto* c = first(CommandValueType::DONT_HAVE_ITEM))
        pass &= !EscapeController("term").GetItemPossession(ValueOf(*c, CommandValueType::TARGET));
    // Both bounds are inclusive: a count of 5 passes MORE_THAN 5 and LESS_THAN 5. One command
    // holding both tests has a single VALUE for them, so it passes only when the count equals it.
    if (auto* c = first(CommandValueType::MORE_THAN)) pass &= count(*c) >= value(*c);
    if (auto* c = first(CommandValueType::LESS_THAN)) pass &= count(*c) <= value(*c);
    if (auto* c = first(CommandValueType::EQUAL)) pass &= count(*c) == value(*c);
    return pass;
}

void AdvView::SetChoiceView(const ICutVO& cut) {
    if (!HasCommand(cut, CommandType::SELECT)) return;
    // Kept in macro order, because Choose reports a choice by its position and RecordReached looks
    // up the [seladd] line with the same index.
    std::vector<std::shared_ptr<ICommandWrapVO>> choices;
    for (const auto& command : cut.Commands())
        if (TypeOf(*command) == CommandType::SELADD) choices.push_back(command);
    if (!choiceSelectViewTemplate) throw gh::ContentError(NO_CHOICE_TEMPLATE_MESSAGE);
    gh::Transform* emitter = _choiceSelectViewEmitter ? _choiceSelectViewEmitter->transform() : nullptr;
    ChoiceSelectView* panel = ArchitectureCore::ADVGame::TemplateFolder::InstantiateTo<ChoiceSelectView>(
        choiceSelectViewTemplate, emitter);
    if (!panel) throw gh::ContentError(NO_CHOICE_TEMPLATE_MESSAGE);
    // Stored before the panel gets its callback, since Choose finds the panel through this field
    // and does nothing without it.
    currentChoiseSelectView = panel;
    if (StoryComforts* comforts = Comforts()) comforts->ChoiceShown();
    gh::Ref<AdvView> self = this;
    panel->Initialize(
        [self](const std::string& selectValue) {
            if (self) gh::Run(Choose(self, selectValue), self->gameObject());
        },
        choices, cut.SelectTitleValue());
}

gh::Task<void> AdvView::ChoiceSelectAction(std::string selectValue) {
    return Choose(this, std::move(selectValue));
}

gh::Task<void> AdvView::Choose(gh::Ref<AdvView> self, std::string selectValue) {
    gh::Ref<ChoiceSelectView> panel = self->currentChoiseSelectView;
    if (!panel) co_return;
    const auto& items = panel->SelectItems();
    // Only the first selected item counts. Its zero-based index goes to the controller, so picking
    // the second choice adds 1.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->IsSelected) {
            if (ADVGameController* controller = self->Controller())
                controller->AddSelect(static_cast<int32_t>(i));
            if (self->currentCut) self->RecordReached(*self->currentCut, static_cast<int>(i));
            if (StoryComforts* comforts = self->Comforts(); comforts && items[i]->text)
                comforts->ChoiceMade(items[i]->text->text);
            break;
        }
    // The step waits until the panel has hidden itself, so the next cut does not appear underneath
    // it.
    gh::Task<void> hide = panel->HideView();
    co_await hide;
    // The view may have been destroyed during the hide; self is tested before NextStep, which uses
    // it at once.
    if (!self) co_return;
    // The chosen value serves as the jump tag; an empty one simply continues with the next cut.
    gh::Task<void> next = NextStep(self, std::move(selectValue));
    co_await next;
}

// For the coverage record: a cut shown, or the choice taken in it (its [seladd] line).
void AdvView::RecordReached(const ICutVO& cut, int choice) const {
    // The macro is parsed again for its places on each call, so this is skipped entirely unless
    // coverage is being recorded.
    ADVGameController* controller = gh::Coverage::Recording() ? Controller() : nullptr;
    if (!controller) return;
    const auto places = ParseUtil::OrvoADVMacroParseUtil::CutPlaces(controller->Macro());
    // The cut's number is used as an index into the places, so a number outside the list is
    // dropped without a record.
    if (cut.Number() < 0 || static_cast<size_t>(cut.Number()) >= places.size()) return;
    const auto& place = places[static_cast<size_t>(cut.Number())];
    // UpdateADVViews passes -1 to record the cut's own line; Choose passes the index of the
    // choice, 0 or higher.
    if (choice < 0) return gh::Coverage::ReachedInText("cut", controller->Macro(), place.line);
    if (static_cast<size_t>(choice) < place.choiceLines.size())
        gh::Coverage::ReachedInText("choice", controller->Macro(),
                                    place.choiceLines[static_cast<size_t>(choice)]);
}

void AdvView::AdvEndProgress() {
    if (aDVAudioPlayer) aDVAudioPlayer->PlayAudio(advPrevAudio);
}

gh::rx::Observable<std::vector<int32_t>> AdvView::ASVScenarioEndObservable() const {
    ADVGameController* controller = Controller();
    // Without a controller the caller still gets an observable to subscribe to, though nothing
    // will ever be published on it.
    return controller ? controller->ASVScenarioEndObservable()
                      : gh::rx::Subject<std::vector<int32_t>>().AsObservable();
}

gh::rx::Observable<std::shared_ptr<ICutVO>> AdvView::ADVCutObservable() const {
    ADVGameController* controller = Controller();
    return controller ? controller->ADVCutObservable()
                      : gh::rx::Subject<std::shared_ptr<ICutVO>>().AsObservable();
}

}  // namespace Orvo::ADVGame
