/*
 * Carries out room events by changing the player's record or acting on scene views, sound and
 * scene changes. An event method first asks Judge and returns false with no effect if the
 * conditions fail; otherwise it acts and returns true. True therefore means that the event fired,
 * even where a view was absent and only a warning was logged. Settings that cannot be interpreted
 * raise a ContentError instead. Dial events follow a longer path: stored counts become positions,
 * a turn changes them, the changed ones are written back, and the pictures are drawn again from
 * the record.
 */
#include "escape/events/GameEventExecutorUseCase.h"

#include "core/EscapeFrameworkCore.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/scene/Coverage.h"
#include "engine/ui/Image.h"
#include "escape/audio/EscapeGameAudioPlayer.h"
#include "escape/events/DialGameEvent.h"
#include "escape/events/GameEvent.h"

namespace Orvo::EscapeFramework {

namespace {

// Start of the error text for an enum value that no case handles; the offending value or name is
// appended after the colon.
constexpr const char* UNEXPECTED_FORM = "想定されない形式です:";

// A view or part the scene did not provide: the event acts as far as it can, and the log says what
// was missing.
void Missing(const GameEvent& gameEvent, const char* what) {
    // An event without a game object is logged with an empty name, so reporting a gap can't itself
    // fail on a null object.
    gh::Log::Warning(std::string(gameEvent.gameObject() ? gameEvent.gameObject()->name : "") + ": no " +
                     what + " is set for this event");
}

}  // namespace

// The parameters share their names with the members and are moved from in this list. The judge
// must therefore be given this->escapeGameUserDataStore and this->itemSelectUseCase, since the
// bare names would mean the emptied parameters. This works because both members are declared
// before the judge and so are already built.
GameEventExecutorUseCase::GameEventExecutorUseCase(
    std::shared_ptr<IEscapeGameUserDataStore> escapeGameUserDataStore,
    gh::Ref<EscapeGameAudioPlayer> audioPlayer, gh::InterfaceRef<IADVWindowView> aDVWindowView,
    gh::InterfaceRef<IScreenEffectView> screenEffectView,
    std::shared_ptr<IItemSelectUseCase> itemSelectUseCase,
    std::shared_ptr<IOrderEventDataStore> orderEventDataStore, gh::Ref<gh::Component> sceneTransitionView,
    gh::TemplateRef<INewAdvView> advViewTemplate)
    : escapeGameUserDataStore(std::move(escapeGameUserDataStore)),
      audioPlayer(std::move(audioPlayer)),
      aDVWindowView(std::move(aDVWindowView)),
      screenEffectView(std::move(screenEffectView)),
      itemSelectUseCase(std::move(itemSelectUseCase)),
      orderEventDataStore(std::move(orderEventDataStore)),
      sceneTransitionView(std::move(sceneTransitionView)),
      advViewTemplate(std::move(advViewTemplate)),
      judgeIgnitionOverTheLimitUseCase(this->escapeGameUserDataStore, this->itemSelectUseCase) {}

// The shared gate of the GameEvent methods. Coverage is marked only when the event fires, so a
// refused event doesn't count as reached.
bool GameEventExecutorUseCase::Judge(GameEvent& gameEvent) {
    bool fires = judgeIgnitionOverTheLimitUseCase.JudgeEventIgnitionOverTheLimit(gameEvent);
    if (fires) gh::Coverage::Reached("event", gameEvent);
    return fires;
}

bool GameEventExecutorUseCase::ExcuteSceneTransitionEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    sceneTransitionUseCase.GotoScene(gameEvent.SceneName);
    return true;
}

bool GameEventExecutorUseCase::ExcuteScreenEffectEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    IScreenEffectView* view = screenEffectView.get();
    // Takes a pointer to one of the view's methods, so that the null test and the warning are
    // written once for all four effects.
    auto apply = [&](void (IScreenEffectView::*effect)()) {
        if (view)
            (view->*effect)();
        else
            Missing(gameEvent, "screen effect view");
    };
    switch (gameEvent.ScreenEffect) {
        case ScreenEffectName::画面暗転:
            apply(&IScreenEffectView::BlackOut);
            return true;
        case ScreenEffectName::画面暗転解除:
            apply(&IScreenEffectView::UnBlackOut);
            return true;
        case ScreenEffectName::画面操作不能にする:
            apply(&IScreenEffectView::BlockRaycasts);
            return true;
        case ScreenEffectName::画面操作不能解除:
            apply(&IScreenEffectView::UnBlockRaycasts);
            return true;
    }
    // Reached only when ScreenEffect holds a value outside the cases above, since each case
    // returns. Leaving out a default label lets compilers warn when a new enumerator has no case.
    throw gh::ContentError("想定されない型です。");
}

// The window receives the event itself and takes over closeCallBack; this method doesn't call it.
bool GameEventExecutorUseCase::ExcuteWindowEvent(GameEvent& gameEvent, CloseCallBack closeCallBack) {
    if (!Judge(gameEvent)) return false;
    if (auto* window = aDVWindowView.get())
        window->SetText(&gameEvent, std::move(closeCallBack));
    else
        Missing(gameEvent, "message window");
    return true;
}

// Starts a story in three steps: make a runner from the template, choose the rows, then hand over
// rows, audio player, event and callback through Initialize. A missing template or a template
// without a runner is logged, and the event still counts as fired.
bool GameEventExecutorUseCase::ExcuteADVEvent(GameEvent& gameEvent, CloseCallBack closeCallBack) {
    if (!Judge(gameEvent)) return false;
    if (!advViewTemplate) {
        Missing(gameEvent, "story runner template");
        return true;
    }
    INewAdvView* runner = TemplateFolder::InstantiateTo<INewAdvView>(advViewTemplate);
    if (!runner) {
        Missing(gameEvent, "story runner on the runner template");
        return true;
    }
    // Gives rows an empty list to refer to when the event has no scenario data. Being static, it
    // outlives this call.
    static const std::vector<Orvo::ADVGame::NewCutVO> none;
    const auto& rows = gameEvent.AdvData() ? gameEvent.AdvData()->AdvScenarioData() : none;
    runner->Initialize(rows, audioPlayer.get(), &gameEvent, std::move(closeCallBack));
    return true;
}

// Stopping ignores BGMClip; playing passes it on as it is, without a null test here.
bool GameEventExecutorUseCase::ExcuteBGMEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    switch (gameEvent.BGMAudioCommandType) {
        case AudioCommandType::停止する:
            if (audioPlayer)
                audioPlayer->StopBGM();
            else
                Missing(gameEvent, "audio player");
            return true;
        case AudioCommandType::再生する:
            if (audioPlayer)
                audioPlayer->PlayAudio(gameEvent.BGMClip);
            else
                Missing(gameEvent, "audio player");
            return true;
    }
    throw gh::ContentError("未定義の値です:" + gh::EnumText(gameEvent.BGMAudioCommandType));
}

bool GameEventExecutorUseCase::ExcuteSEEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    // No clip is treated as a valid setting, so it is tested before the player and leaves no
    // warning.
    if (!gameEvent.SEClip) return true;
    if (audioPlayer)
        audioPlayer->PlaySE(gameEvent.SEClip);
    else
        Missing(gameEvent, "audio player");
    return true;
}

bool GameEventExecutorUseCase::ExcuteEventFlagEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    escapeGameUserDataStore->SetEventFlag(gameEvent.EventFlagVO());
    return true;
}

bool GameEventExecutorUseCase::ExcuteDisplayEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    // Without a target the event switches its own object, so an event can hide itself.
    gh::GameObject* target =
        gameEvent.TargetSceneObject ? gameEvent.TargetSceneObject.get() : gameEvent.gameObject();
    switch (gameEvent.DisplayEventProgress) {
        case DisplayEventProgress::表示する:
            target->SetActive(true);
            return true;
        case DisplayEventProgress::非表示にする:
            target->SetActive(false);
            return true;
    }
    throw gh::ContentError(UNEXPECTED_FORM + gh::EnumText(gameEvent.DisplayEventProgress));
}

bool GameEventExecutorUseCase::ExcuteItemIncreaseEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    switch (gameEvent.ItemEventProgress) {
        case ItemEventProgress::減らす:
            escapeGameUserDataStore->DecreaseItem(gameEvent.ItemVO());
            return true;
        case ItemEventProgress::増やす:
            escapeGameUserDataStore->AddItem(gameEvent.ItemVO());
            // The callback is optional and runs after AddItem, so the item has already been handed
            // to the record when the listener is told.
            if (getItemAction) getItemAction(ItemVO(gameEvent.ItemName));
            return true;
    }
    throw gh::ContentError(UNEXPECTED_FORM + gh::EnumText(gameEvent.ItemEventProgress));
}

bool GameEventExecutorUseCase::ExcuteCountIncreaseAndDecreaseEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    switch (gameEvent.CountEventProgress) {
        case CountEventProgress::増やす:
            escapeGameUserDataStore->IncrementEventCount(gameEvent.CountEventName);
            return true;
        case CountEventProgress::減らす:
            escapeGameUserDataStore->DecrementEventCount(gameEvent.CountEventName);
            return true;
        // Goes through the record's own default operation and leaves the starting value to it,
        // instead of passing a number.
        case CountEventProgress::初期値0にする:
            escapeGameUserDataStore->SetDefaultEventCount(gameEvent.CountEventName);
            return true;
    }
    throw gh::ContentError(UNEXPECTED_FORM + gameEvent.CountEventName);
}

bool GameEventExecutorUseCase::ExcuteAddOrderEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    escapeGameUserDataStore->AddUserOrderEvent(gameEvent.AddOrderEventName, gameEvent.AddOrderString);
    return true;
}

// Compares what the player entered with the stored answer of the same name and applies the
// consequence if the outcome is the one the event waits for. It returns true whenever the event
// fired, not only when the answer was correct.
bool GameEventExecutorUseCase::ExcuteAnswerOrderEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    const UserOrderEvent* entered =
        escapeGameUserDataStore->GetUserOrderEvent(gameEvent.TargetOrderEventName);
    // The first answer with a matching name wins. The pointer is used after the loop, so the list
    // behind OrderEvents() must outlive it.
    const OrderEvent* answer = nullptr;
    if (orderEventDataStore)
        for (auto& candidate : orderEventDataStore->OrderEvents())
            if (candidate.eventName == gameEvent.TargetOrderEventName) {
                answer = &candidate;
                break;
            }
    // Tested before the player's entries, so an event that names no existing answer fails at once
    // and not only after something was entered. A null answer store ends here too.
    if (!answer) throw gh::ContentError(MISSING_ORDER_ANSWER + gameEvent.TargetOrderEventName);
    // Nothing entered yet is neither right nor wrong: even an event waiting for 不正解の時 has no
    // consequence.
    if (!entered) return true;
    bool correct = entered->orders == answer->orders;
    // Example: if the entries match, correct is true, so a 正解の時 event goes on to ExcuteOrderEvent
    // and a 不正解の時 event does nothing.
    if ((gameEvent.OrderEventJudge == OrderEventJudge::正解の時 && correct) ||
        (gameEvent.OrderEventJudge == OrderEventJudge::不正解の時 && !correct))
        ExcuteOrderEvent(gameEvent);
    return true;
}

// Does not ask Judge again, because ExcuteAnswerOrderEvent has already done so. The flag is set
// first, then the item is changed; an empty name skips its own step only.
void GameEventExecutorUseCase::ExcuteOrderEvent(GameEvent& gameEvent) {
    if (!gameEvent.TargetOrderFlagName.empty())
        escapeGameUserDataStore->SetEventFlag(gameEvent.TargetOrderEventEventFlagVO());
    if (gameEvent.TargetOrderItemName.empty()) return;
    switch (gameEvent.TargetOrderItemEventProgress) {
        case ItemEventProgress::減らす:
            escapeGameUserDataStore->DecreaseItem(gameEvent.TargetOrderItemVO());
            return;
        case ItemEventProgress::増やす:
            escapeGameUserDataStore->AddItem(gameEvent.TargetOrderItemVO());
            return;
    }
    throw gh::ContentError(UNEXPECTED_FORM + gh::EnumText(gameEvent.TargetOrderItemEventProgress));
}

bool GameEventExecutorUseCase::ExcuteResetOrderEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    escapeGameUserDataStore->ResetOrderEvent(gameEvent.ResetOrderEventName);
    return true;
}

bool GameEventExecutorUseCase::ExcuteSpriteChangeEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    if (gameEvent.TargetImage)
        gameEvent.TargetImage->sprite = gameEvent.ChangeSprite;
    else
        Missing(gameEvent, "target image");
    return true;
}

bool GameEventExecutorUseCase::ExcuteItemWindowEvent(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    // Both the use case and its window may be absent; either gap leads to the same warning.
    IItemWindowView* window = itemSelectUseCase ? itemSelectUseCase->ItemWindowView() : nullptr;
    if (!window) {
        Missing(gameEvent, "item window");
        return true;
    }
    // Any value other than these two leaves the window as it is.
    if (gameEvent.ItemWinodwEvent == ItemWinodwEvent::アイテム欄を表示する)
        window->Show();
    else if (gameEvent.ItemWinodwEvent == ItemWinodwEvent::アイテム欄を非表示にする)
        window->Hide();
    return true;
}

bool GameEventExecutorUseCase::ExcuteChangeDisplaySceneTransitionWindow(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    // One comparison serves both directions: the show value activates the bar and any other value
    // hides it.
    if (sceneTransitionView)
        sceneTransitionView->gameObject()->SetActive(gameEvent.SceneTransitionWinodwEvent ==
                                                     SceneTransitionWinodwEvent::シーン遷移欄を表示する);
    else
        Missing(gameEvent, "scene-transition bar");
    return true;
}

// The scene is recorded before the bar is looked for, so it is kept even when there is no bar to
// show.
bool GameEventExecutorUseCase::ExcuteAddTransitionScene(GameEvent& gameEvent) {
    if (!Judge(gameEvent)) return false;
    escapeGameUserDataStore->AddTransitionScene(gameEvent.AddTransitionSceneName);
    if (sceneTransitionView)
        sceneTransitionView->gameObject()->SetActive(true);
    else
        Missing(gameEvent, "scene-transition bar");
    return true;
}

// Returns one position per dial, in the order of dialEvent.dials, so an index means the same dial
// in both lists. Dials that share a countName read the same stored count.
std::vector<int32_t> GameEventExecutorUseCase::DialPositions(const DialGameEvent& dialEvent) const {
    std::vector<int32_t> positions;
    const auto& counts = escapeGameUserDataStore->CountEvents();
    for (size_t i = 0; i < dialEvent.dials.size(); ++i) {
        // Stands when no count has the dial's name. Position turns the stored number into a
        // position for this dial.
        int64_t stored = 0;
        for (const CountEventVO& count : counts)
            if (count.CountEventType() == dialEvent.dials[i].countName) {
                stored = count.Count();
                break;
            }
        positions.push_back(dialEvent.Position(i, stored));
    }
    return positions;
}

// Turns one dial and whatever Turned moves with it, then reports whether the new positions solve
// the puzzle. It repeats the steps of Judge for a dial event.
DialTurn GameEventExecutorUseCase::ExcuteDialEvent(DialGameEvent& dialEvent, size_t dial) {
    // The index is tested first, so a dial that doesn't exist never reaches the judge. The empty
    // result means turned and solved are both false.
    if (dial >= dialEvent.dials.size() ||
        !judgeIgnitionOverTheLimitUseCase.JudgeEventIgnitionOverTheLimit(dialEvent))
        return {};
    gh::Coverage::Reached("event", dialEvent);
    std::vector<int32_t> before = DialPositions(dialEvent);
    std::vector<int32_t> after = dialEvent.Turned(before, dial);
    // Writes only what moved. With before {0, 2, 1} and after {1, 2, 1}, only the count of dial 0
    // is set. Turned must keep the order and length of the list, because i indexes before and
    // dials as well.
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            escapeGameUserDataStore->SetEventCount(dialEvent.dials[i].countName, after[i]);
    // Must follow the writes, because ShowDials reads the positions from the record again and
    // would otherwise show the old ones.
    ShowDials(dialEvent);
    return {true, dialEvent.Solved(after)};
}

// Changes pictures only and asks no judge, so it can also be used without a turn.
void GameEventExecutorUseCase::ShowDials(DialGameEvent& dialEvent) {
    std::vector<int32_t> positions = DialPositions(dialEvent);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Dial& d = dialEvent.dials[i];
        // A dial without pictures still counts as a dial; it just has nothing to show.
        if (d.sprites.empty()) continue;
        // An image set directly on the dial wins; otherwise the one on its target object is used.
        // With neither, the dial is skipped without a warning.
        gh::Image* image = d.image ? d.image.get() : d.target ? d.target->GetComponent<gh::Image>() : nullptr;
        // The position is the index into the pictures, so it must lie within them: with three
        // sprites, from 0 to 2.
        if (image) image->sprite = d.sprites[static_cast<size_t>(positions[i])];
    }
}

}  // namespace Orvo::EscapeFramework
