/*
 * Plays a scenario's rows one after another on the story screen, then closes, fades out and
 * destroys the screen. Initialize starts two tasks, the fade-in and Play; Play walks the rows
 * through RunRows and RunRow, and text rows and choices suspend it until a tap or a pick. SkipADV
 * cancels Play and takes the same way out through Close, whose closed flag lets the callback run
 * once. The coroutines take a Ref to the view, since it can be destroyed while they wait.
 */
#include "story/runner/NewAdvView.h"

#include <algorithm>
#include <set>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/object/JsonRecord.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/rx/FirstValue.h"
#include "engine/scene/Coverage.h"
#include "engine/task/Awaitables.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEvent.h"
#include "escape/audio/EscapeGameAudioPlayer.h"
#include "escape/controller/EscapeGameController.h"
#include "escape/events/GameEvent.h"
#include "escape/items/ItemDataStore.h"
#include "escape/scenario/VocabularyParser.h"
#include "story/choices/NewChoiceSelectView.h"
#include "story/comforts/ReadLines.h"
#include "story/comforts/StoryComforts.h"
#include "story/scenario/ScenarioNumber.h"
#include "story/stage/NewCharactersWrapView.h"
#include "story/views/BackgroundView.h"
#include "story/views/FilterView.h"
#include "story/views/ImageView.h"
#include "story/views/NewEffectView.h"
#include "story/views/WindowView.h"

GH_COMPONENT(Orvo::ADVGame::NewAdvView, "NewAdvView");
GH_METHOD(Orvo::ADVGame::NewAdvView, "SkipADV", &Orvo::ADVGame::NewAdvView::SkipADV);
GH_METHOD(Orvo::ADVGame::NewAdvView, "HideSkipButton", &Orvo::ADVGame::NewAdvView::HideSkipButton);

namespace Orvo::ADVGame {

namespace esc = Orvo::EscapeFramework;

// ---- lifecycle ----

void NewAdvView::Start() {
    if (!screenButton) return;
    gh::Ref<NewAdvView> self = this;
    // Screen taps and the advance function given to the comforts both end in onClickTrigger, which
    // WaitForTap listens to, so both read on by the same path.
    screenButton->onClick.AddListener([self] {
        if (self) self->onClickTrigger.OnNext();
    });
}

// Tells Play, Skip and Hide that the object is already going, so they do not fade or destroy it
// again.
void NewAdvView::OnDestroy() { isDEstroyed = true; }

void NewAdvView::Initialize(const std::vector<NewCutVO>& rows, esc::EscapeGameAudioPlayer* player,
                            esc::GameEvent* event, CloseCallBack callBack) {
    advScenarioData = rows;
    audioPlayer = player;
    gameEvent = event;
    closeCallBack = std::move(callBack);
    if (advCanvas) {
        advCanvas->worldCamera = gh::Camera::main();
        // Placing the copy moved the canvas off the screen it covers.
        advCanvas->DriveRect();
    }
    if (windowView) windowView->Hide();
    if (StoryComforts* comforts = Comforts()) {
        gh::Ref<NewAdvView> self = this;
        // The functions follow the order of Runner's fields: typing, shown, showAll, advance. Each
        // tests the Ref first, so a call after this view is destroyed answers false or does
        // nothing.
        comforts->Attach({[self] { return self && self->windowView && self->windowView->IsTyping(); },
                          [self] {
                              return self && self->windowView &&
                                     self->windowView->gameObject()->activeInHierarchy();
                          },
                          [self] {
                              if (self && self->windowView) self->windowView->ShowAllText();
                          },
                          [self] {
                              if (self) self->onClickTrigger.OnNext();
                          }});
        std::string text;
        // The content of all the rows, as JSON with one row a line, goes into the key under which
        // the read lines are kept.
        for (const NewCutVO& row : rows) text += gh::JsonRecord::ToJson(row) + "\n";
        comforts->BeginScenario(ReadLinesRecord::ScenarioKey("row", text));
    }
    // Started last, because the first rows may already use the window, the audio player and the
    // comforts set up above. The handles are kept so that Hide can cancel the fade-in and SkipADV
    // the rows.
    showing = gh::Run(ShowAdv(), this);
    playing = gh::Run(Play(this), this);
}

// On a normal end the close callback runs first, then the fade-out, and the object is destroyed
// last. A row that throws ends the run in the catch below, where the callback is not called.
gh::Task<void> NewAdvView::Play(gh::Ref<NewAdvView> self) {
    try {
        gh::Task<void> rows = self->ExcuteADV(self->advScenarioData);
        co_await rows;
    } catch (const std::exception& e) {
        // The screen stays as it is; the skip button is the way out.
        gh::Log::Error(std::string("シナリオの実行を中断しました: ") + e.what());
        co_return;
    }
    // RunRows also returns when the view was destroyed under it, and then there is nothing left to
    // close.
    if (!self) co_return;
    self->Close();
    gh::Task<void> hide = Hide(self);
    co_await hide;
    if (self && !self->isDEstroyed) gh::Destroy(self->gameObject());
}

void NewAdvView::SkipADV() {
    // A second press, or one during the closing fade, plays no sound and starts no second fade.
    if (closed || skipped) return;
    skipped = true;
    // The rows stop before the story closes, so none of them acts during the fade-out and Play
    // does not reach its own Close and Destroy.
    playing.Cancel();
    if (esc::EscapeGameController* controller = Controller()) {
        if (auto* definitions = controller->GetEscapeGameDefins())
            controller->PlaySE(definitions->CancelSE());
    } else {
        gh::Log::Warning("NewAdvView: no EscapeGameController, so the skip plays no cancel sound");
    }
    gh::Run(Skip(this), this);
}

gh::Task<void> NewAdvView::Skip(gh::Ref<NewAdvView> self) {
    self->Close();
    // The close callback may have destroyed the view.
    if (!self) co_return;
    gh::Task<void> hide = Hide(self);
    co_await hide;
    if (self && !self->isDEstroyed) gh::Destroy(self->gameObject());
}

void NewAdvView::Close() {
    if (closed) return;
    // Set before calling out, so a callback that comes back into Close or SkipADV finds nothing to
    // do.
    closed = true;
    if (!closeCallBack) return;
    // The call works on local copies, so it does not depend on members of a view that the callback
    // may destroy.
    CloseCallBack callBack = closeCallBack;
    esc::GameEvent* event = gameEvent.get();
    gh::FrameLoop::Guard("story close callback", [&] { callBack(event); });
}

void NewAdvView::HideSkipButton() {
    if (skipButton) skipButton->gameObject()->SetActive(false);
}

// ---- fades ----

void NewAdvView::SetCanvasGroupAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

// These four wrappers are plain functions: they turn this into a Ref at once, and the coroutine
// they call holds that through its waits.
gh::Task<void> NewAdvView::ShowAdv() { return Show(this); }

gh::Task<void> NewAdvView::HideAdv() { return Hide(this); }

gh::Task<void> NewAdvView::FadeIn() { return Fade(this, 0, 1); }

gh::Task<void> NewAdvView::FadeOut() { return Fade(this, 1, 0); }

gh::Task<void> NewAdvView::Show(gh::Ref<NewAdvView> self) {
    // Made invisible before the delay, so the screen does not stand at full alpha until the
    // fade-in begins.
    self->SetCanvasGroupAlpha(0);
    auto delay = gh::Delay(SHOW_DELAY_MS);
    co_await delay;
    if (!self) co_return;
    gh::Task<void> fade = self->FadeIn();
    co_await fade;
}

// A hide ends a fade-in still to come: a scenario that ends within its first half second would
// otherwise fade in again over its own fade-out and stay visible until it is removed.
gh::Task<void> NewAdvView::Hide(gh::Ref<NewAdvView> self) {
    self->showing.Cancel();
    // A tween that has begun runs apart from the task waiting on it, so the fades are killed as
    // well; otherwise two of them could set the alpha at once.
    for (auto& fade : self->fades) fade.Kill();
    self->fades.clear();
    auto delay = gh::Delay(HIDE_DELAY_MS);
    co_await delay;
    if (!self || self->isDEstroyed) co_return;
    gh::Task<void> fade = self->FadeOut();
    co_await fade;
    // The callers destroy the object after this task, so the faded screen is kept for HIDE_HOLD_MS
    // more.
    auto hold = gh::Delay(HIDE_HOLD_MS);
    co_await hold;
}

// Moves the alpha evenly over FADE_SECONDS, so a fade from 0 to 1 stands at 0.5 halfway. The tween
// is kept in fades for Hide to kill, and the wait ends once it is no longer active, whether
// finished or killed.
gh::Task<void> NewAdvView::Fade(gh::Ref<NewAdvView> self, float from, float to) {
    gh::tween::Tween fade = gh::tween::Value(from, to, FADE_SECONDS,
                                             [self](float a) {
                                                 if (self) self->SetCanvasGroupAlpha(a);
                                             })
                                .SetEase(gh::tween::Ease::Linear)
                                .Target(self->gameObject());
    self->fades.push_back(fade);
    auto done = gh::WaitWhile([fade] { return fade.IsActive(); });
    co_await done;
}

// ---- rows ----

gh::Task<void> NewAdvView::ExcuteADV(std::vector<NewCutVO> data) { return RunRows(this, std::move(data)); }

gh::Task<ExcuteCommandResult> NewAdvView::ExcuteCutCommand(NewCutVO row) {
    return RunRow(this, std::move(row));
}

// A jump is a loop, not a nested run, so a scenario that jumps back many times needs no deeper
// stack of tasks. A jump to a label already reached within this frame waits for the next frame:
// a loop of rows that never wait would otherwise hold the frame for good, and with it the game,
// the skip button and the window. Jumps that do not come round again still run in one frame.
gh::Task<void> NewAdvView::RunRows(gh::Ref<NewAdvView> self, std::vector<NewCutVO> data) {
    std::vector<NewCutVO> rows = std::move(data);
    // The place of rows[0] in the whole scenario. After a jump to row 12, first is 12 and i = 3
    // stands for row 15, the number that the read lines and the coverage record use.
    std::ptrdiff_t first = 0;
    int64_t frame = -1;
    std::set<std::ptrdiff_t> reachedThisFrame;
    for (;;) {
        bool jumped = false;
        std::string label;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The reference stays good after the wait below, since rows is replaced only once this
            // loop has been left.
            const NewCutVO& row = rows[i];
            self->currentRow = first + static_cast<std::ptrdiff_t>(i);
            self->RecordReached(static_cast<size_t>(self->currentRow), "");
            gh::Task<ExcuteCommandResult> step = RunRow(self, row);
            ExcuteCommandResult result = co_await step;
            if (result.IsBreak) {
                // A JUMP row breaks too, but only a SELECT row has an option to record along with
                // its label.
                if (self && row.Command() == NewCommand::SELECT)
                    self->RecordReached(static_cast<size_t>(first) + i, result.JumpValue);
                jumped = true;
                label = std::move(result.JumpValue);
                break;
            }
        }
        if (!jumped || !self) co_return;
        const auto& all = self->advScenarioData;
        // The search starts at the top of the whole scenario, not at the current row, so a jump
        // can go backwards as well as forwards. Where a label occurs twice, the first one is
        // taken.
        auto target = std::find_if(all.begin(), all.end(), [&](const NewCutVO& row) {
            return row.Command() == NewCommand::DESTINATION && row.PrimaryValue() == label;
        });
        // Keeps the label's row and everything after it. An unknown label leaves target at the
        // end, so rows is empty and the run ends like a finished scenario.
        rows.assign(target, all.end());
        if (rows.empty()) co_return;
        const std::ptrdiff_t reached = target - all.begin();
        first = reached;
        // The set holds the labels reached within one frame. Jumps to row 4 and then row 9 in
        // frame 100 go on at once; a second jump to row 4 in that frame fails the insert and
        // waits, and the set then starts again with 4 alone.
        if (gh::Time::frameCount() != frame) reachedThisFrame.clear();
        if (!reachedThisFrame.insert(reached).second) {
            auto next = gh::NextFrame();
            co_await next;
            if (!self) co_return;
            reachedThisFrame = {reached};
        }
        // Read after the possible wait, so the number belongs to the frame in which the set was
        // last filled.
        frame = gh::Time::frameCount();
    }
}

// Carries out one row. A case that awaits holds back the next row until it is done; the others
// start their work and return at once. Only SELECT and JUMP answer with IsBreak set, and the rest
// reach the empty result at the end, which means go on.
gh::Task<ExcuteCommandResult> NewAdvView::RunRow(gh::Ref<NewAdvView> self, NewCutVO row) {
    switch (row.Command()) {
        case NewCommand::TEXT: {
            gh::Task<void> text = ShowText(self, row);
            co_await text;
            break;
        }
        case NewCommand::HIDE_CHARACTER: {
            if (self->characterView) self->characterView->HideView(row.Character());
            // Waits even when there is no character view, so the row takes the same time either
            // way.
            auto wait = gh::Delay(CHARACTER_HIDE_WAIT_MS);
            co_await wait;
            break;
        }
        case NewCommand::MAKE_CHARACTER_BLACK:
            if (self->characterView) {
                NewCharacterEntity* entity = self->EntityOf(row.Character());
                // A character needs an entity in the data store or a slot on the stage, and with
                // neither the scenario stops. With a slot alone, the entity passed on is null.
                if (!entity && !self->characterView->SlotOf(row.Character()))
                    throw gh::ContentError(std::string(MISSING_ENTITY_MESSAGE) +
                                           gh::EnumText(row.Character()));
                self->characterView->SetCharacterBlack(row.Character(), entity);
            }
            break;
        case NewCommand::CLEAR_CHARACTER_BLACK:
            if (self->characterView) self->characterView->ReSetCharacterBlack(row.Character());
            break;
        case NewCommand::BACKGROUND:
            // The change is started but not awaited, so the next rows run while it goes on. A name
            // with no sprite leaves the background as it is.
            if (self->backgroundView && self->aDVSpriteDataStore)
                if (auto sprite = self->aDVSpriteDataStore->FindBackgroundSprite(row.PrimaryValue()))
                    gh::Run(self->backgroundView->SetBackGround(sprite), self->backgroundView.get());
            break;
        case NewCommand::SHOW_IMAGE:
            self->ShowImageNamed(row.PrimaryValue());
            break;
        case NewCommand::HIDE_IMAGE:
            if (self->imageView) self->imageView->HideImage();
            break;
        case NewCommand::MESSAGE_OFF:
            // The shown function given to the comforts looks at this same object, so they see the
            // window as off the screen.
            if (self->windowView) self->windowView->gameObject()->SetActive(false);
            break;
        case NewCommand::WAIT: {
            auto wait = gh::Delay(static_cast<double>(ScenarioNumber::Milliseconds(row.PrimaryValue())));
            co_await wait;
            break;
        }
        case NewCommand::BGM:
            self->PlayClip(row.PrimaryValue(), true);
            break;
        case NewCommand::STOP_BGM:
            if (self->audioPlayer) self->audioPlayer->StopBGM();
            break;
        case NewCommand::SE:
            // An empty name is passed over here, before PlayClip would look it up.
            if (!row.PrimaryValue().empty()) self->PlayClip(row.PrimaryValue(), false);
            break;
        case NewCommand::SELECT: {
            gh::Task<std::string> choice = Choose(self, row);
            std::string label = co_await choice;
            co_return ExcuteCommandResult{true, std::move(label)};
        }
        case NewCommand::JUMP:
            co_return ExcuteCommandResult{true, row.PrimaryValue()};
        case NewCommand::EFFECT_BLACK_OUT: {
            if (self->newEffectView) self->newEffectView->BlackOutImageFadeIn();
            // Cleared as the screen goes dark, so the old line is not still standing there when
            // the picture comes back.
            if (self->windowView) self->windowView->ClearWindowText();
            auto wait = gh::Delay(BLACK_OUT_WAIT_MS);
            co_await wait;
            break;
        }
        case NewCommand::EFFECT_RECOVER_BLACK_OUT: {
            if (self->newEffectView) self->newEffectView->BlackOutImageFadeOut();
            auto wait = gh::Delay(BLACK_OUT_WAIT_MS);
            co_await wait;
            break;
        }
        case NewCommand::EFFECT_SHAKE: {
            if (self->newEffectView) self->newEffectView->Shake();
            auto wait = gh::Delay(SHAKE_WAIT_MS);
            co_await wait;
            break;
        }
        case NewCommand::EFFECT_FLASH:
            // Has no wait, unlike the shake, so the next row starts together with the flash.
            if (self->newEffectView) self->newEffectView->ExecFlash();
            break;
        case NewCommand::SHOW_FILTER:
            if (self->filterView)
                self->filterView->SetFilter(VocabularyParser::Parse<FilterType>(row.PrimaryValue()));
            break;
        case NewCommand::HIDE_FILTER:
            if (self->filterView) self->filterView->HideFilter();
            break;
        case NewCommand::COUNTUP:
        case NewCommand::COUNTDOWN:
            if (!row.PrimaryValue().empty()) self->ChangeCount(row, row.Command() == NewCommand::COUNTUP);
            break;
        case NewCommand::NONE:
        // A label only marks a place for RunRows to find and does nothing when read past.
        case NewCommand::DESTINATION:
            break;
    }
    co_return ExcuteCommandResult{};
}

// Shows one line and holds the scenario until the player reads on. A tap while the line is still
// being typed completes it and a second tap leaves it; a tap after the typing has ended leaves at
// once.
gh::Task<void> NewAdvView::ShowText(gh::Ref<NewAdvView> self, NewCutVO row) {
    if (WindowView* window = self->windowView.get()) {
        window->Show();
        window->SetWindowVO(row.WindowVO());
        // Comes after SetWindowVO, so that a name given in the row itself has the last word.
        if (!row.PrimaryValue().empty()) window->SetName(row.PrimaryValue());
    }
    NewCharacterEntity* entity = self->EntityOf(row.Character());
    // A text row needs its character's entity even when there is no character view to draw it. The
    // error goes up to Play, which logs it and stops the rows.
    if (!entity) throw gh::ContentError(std::string(MISSING_ENTITY_MESSAGE) + gh::EnumText(row.Character()));
    if (self->aDVSpriteDataStore)
        entity->SetFaceSprite(
            self->aDVSpriteDataStore->FindFaceSprite(row.Character(), row.FaceExpression()));
    if (self->characterView) self->characterView->SetView(entity);
    if (StoryComforts* comforts = self->Comforts()) {
        const auto vo = row.WindowVO();
        // Follows the same choice of name as the window above, so the back-log is given the
        // speaker the player saw.
        const std::string speaker =
            row.PrimaryValue().empty() ? vo.WindowCharacterName() : row.PrimaryValue();
        // The row's place in the whole scenario, not in the list left after a jump, so a line has
        // the same number however it was reached.
        comforts->LineShown(static_cast<int>(self->currentRow), speaker, vo.WindowText());
    }

    gh::Task<void> tap = WaitForTap(self);
    co_await tap;
    if (self->windowView && self->windowView->IsTyping()) {
        self->windowView->ShowAllText();
        gh::Task<void> again = WaitForTap(self);
        co_await again;
    }
    if (!self) co_return;
    if (StoryComforts* comforts = self->Comforts()) comforts->LineLeft();
}

gh::Task<void> NewAdvView::WaitForTap(gh::Ref<NewAdvView> self) {
    auto tap = gh::rx::FirstValue(self->OnClickTrigger());
    co_await tap;
}

// Puts up the choice panel and returns the jump label of the option taken. A missing template, or
// one without the panel's component, throws and so stops the scenario.
gh::Task<std::string> NewAdvView::Choose(gh::Ref<NewAdvView> self, NewCutVO row) {
    if (!self->newChoiceSelectViewTemplate)
        throw gh::ContentError("選択肢のテンプレートが設定されていません");
    gh::Transform* emitter =
        self->_choiceSelectViewEmitter ? self->_choiceSelectViewEmitter->transform() : nullptr;
    NewChoiceSelectView* created =
        ArchitectureCore::ADVGame::TemplateFolder::InstantiateTo<NewChoiceSelectView>(
            self->newChoiceSelectViewTemplate, emitter);
    if (!created) throw gh::ContentError("選択肢のテンプレートに NewChoiceSelectView がありません");
    // Held as a Ref, because the panel may be destroyed during the waits below.
    gh::Ref<NewChoiceSelectView> panel = created;
    if (StoryComforts* comforts = self->Comforts()) comforts->ChoiceShown();
    panel->Initialize({row.ChoiceOne(), row.ChoiceTwo(), row.ChoiceThree()},
                      {row.ChoiceOneJumpTarget(), row.ChoiceTwoJumpTarget(), row.ChoiceThreeJumpTarget()},
                      row.PrimaryValue());
    // An empty first value means no delayed fade-in, whatever the second value holds.
    if (!row.ETCValueOne().empty())
        panel->DelayFadeInSelect(ScenarioNumber::Whole(row.ETCValueOne()),
                                 ScenarioNumber::Whole(row.ETCValueTwo()));

    auto pressed = gh::rx::FirstValue(panel->SelectTrigger());
    std::string label = co_await pressed;
    // The text comes from the item marked as selected, since two options may share one label, and
    // it is read before HideView takes the panel away.
    if (panel && self)
        if (StoryComforts* comforts = self->Comforts())
            for (const auto& item : panel->selectItems)
                if (item && item->IsSelected && item->text) comforts->ChoiceMade(item->text->text);
    if (panel) {
        gh::Task<void> hide = panel->HideView();
        // The label is returned only after this, so the rows it leads to do not start while the
        // panel is still hiding.
        co_await hide;
    }
    co_return label;
}

// ---- helpers ----

// For the coverage record: a row by its place in the scenario's asset file, and a choice by the
// options whose label the story went on at.
void NewAdvView::RecordReached(size_t row, const std::string& choiceLabel) const {
    // The range test also covers the read of advScenarioData[row] further down.
    if (!gh::Coverage::Recording() || !gameEvent || !gameEvent->AdvData() || row >= advScenarioData.size())
        return;
    const std::string file = gameEvent->AdvData()->assetPath + ".json";
    // Row 7 gives /fields/advScenarioData/7, and taking its second option gives
    // /fields/advScenarioData/7/選択肢2.
    const std::string pointer = "/fields/advScenarioData/" + std::to_string(row);
    if (choiceLabel.empty()) return gh::Coverage::ReachedAt("row", file, pointer);
    const NewCutVO& cut = advScenarioData[row];
    const std::pair<const std::string*, const std::string*> options[] = {
        {&cut.ChoiceOne(), &cut.ChoiceOneJumpTarget()},
        {&cut.ChoiceTwo(), &cut.ChoiceTwoJumpTarget()},
        {&cut.ChoiceThree(), &cut.ChoiceThreeJumpTarget()}};
    // The label does not tell which option was pressed, so where several lead to it, each one that
    // has a text is recorded.
    for (size_t k = 0; k < 3; ++k)
        if (!options[k].first->empty() && *options[k].second == choiceLabel)
            gh::Coverage::ReachedAt("choice", file, pointer + "/選択肢" + std::to_string(k + 1));
}

NewCharacterEntity* NewAdvView::EntityOf(Character character) const {
    return aDVSpriteDataStore ? aDVSpriteDataStore->FindCharacterEntity(character) : nullptr;
}

// Null when this object carries no StoryComforts, so callers test it and the story plays on
// without them.
StoryComforts* NewAdvView::Comforts() const { return gameObject()->GetComponent<StoryComforts>(); }

esc::EscapeGameController* NewAdvView::Controller() const {
    return esc::ViewExtensions::GetController<esc::EscapeGameController>(nullptr);
}

void NewAdvView::PlayClip(const std::string& name, bool music) {
    std::shared_ptr<gh::AudioClip> clip;
    if (audioDataStore) clip = music ? audioDataStore->FindAudio(name) : audioDataStore->FindSE(name);
    // A missing clip is logged as an error and a missing player as a warning; either way the story
    // goes on without the sound.
    if (!clip) {
        gh::Log::Error(name + MISSING_CLIP_SUFFIX);
        return;
    }
    if (!audioPlayer) {
        gh::Log::Warning("NewAdvView: no audio player was given, so " + name + " is not played");
        return;
    }
    if (music)
        audioPlayer->PlayAudio(clip);
    else
        audioPlayer->PlaySE(clip);
}

void NewAdvView::ShowImageNamed(const std::string& name) {
    std::shared_ptr<gh::Sprite> picture;
    if (aDVSpriteDataStore) picture = aDVSpriteDataStore->FindBackgroundSprite(name);
    // Items are searched only when no background has the name, so a background wins over an item,
    // and the first matching item is taken. With no match at all, ShowImage is given null.
    if (!picture && itemDataStore)
        for (const esc::IItemDataVO* item : itemDataStore->Items())
            if (item->Sprite() && item->Sprite()->name == name) {
                picture = item->Sprite();
                break;
            }
    if (imageView) imageView->ShowImage(picture);
}

void NewAdvView::ChangeCount(const NewCutVO& row, bool up) {
    int32_t amount = ScenarioNumber::Whole(row.SecondaryValue());
    esc::EscapeGameController* controller = Controller();
    // Unlike a missing sound, a missing controller throws and stops the scenario, since going on
    // would lose the change to the count.
    if (!controller)
        throw gh::ContentError("EscapeGameController が見つからないためカウントを変更できません:" +
                               row.PrimaryValue());
    if (up)
        controller->IncreaseCountEvent(row.PrimaryValue(), amount);
    else
        controller->DecreaseCountEvent(row.PrimaryValue(), amount);
}

}  // namespace Orvo::ADVGame
