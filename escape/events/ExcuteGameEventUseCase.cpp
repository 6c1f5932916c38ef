/*
 * Takes a scene's events from trigger to follow-up. The scan collects the events and connects
 * their triggers; presses, text entry, drops and the load and update passes then lead to
 * ExcuteEvent, which hands the work to the executor. When an event completes, its token selects
 * the followers, and each comes back to ExcuteEvent through a delay. The scan has to run before
 * the passes, since they walk the lists it fills.
 */
#include "escape/events/ExcuteGameEventUseCase.h"

#include <algorithm>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/scene/Coverage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "escape/events/DelayTool.h"
#include "escape/events/DialGameEvent.h"
#include "escape/events/GameEvent.h"
#include "escape/events/InputGameEvent.h"
#include "escape/items/ItemDropable.h"

namespace Orvo::EscapeFramework {

namespace {

bool IsChainTiming(const GameEvent& e) {
    return e.EventExecuteTiming == EventExecuteTiming::指定のイベントが実行完了した時;
}

}  // namespace

// The executor is used without a null test throughout, so one must be given; the callback and the
// item selection may be empty and are tested before use.
ExcuteGameEventUseCase::ExcuteGameEventUseCase(EventExecuteCallBack eventExcuteCallBack,
                                               std::shared_ptr<IGameEventExecutorUseCase> gameEventExecutor,
                                               std::shared_ptr<IItemSelectUseCase> itemSelectUseCase)
    : eventExcuteCallBack(std::move(eventExcuteCallBack)),
      gameEventExecutor(std::move(gameEventExecutor)),
      itemSelectUseCase(std::move(itemSelectUseCase)) {}

std::vector<GameEvent*> ExcuteGameEventUseCase::normalEvents() const {
    std::vector<GameEvent*> out;
    for (auto& e : events)
        if (GameEvent* ev = e.get(); ev && !IsChainTiming(*ev)) out.push_back(ev);
    return out;
}

std::vector<GameEvent*> ExcuteGameEventUseCase::chainEvents() const {
    std::vector<GameEvent*> out;
    for (auto& e : events)
        if (GameEvent* ev = e.get(); ev && IsChainTiming(*ev)) out.push_back(ev);
    return out;
}

// True only the first time an instance id is seen, because try_emplace leaves an existing entry
// alone. Calling it also marks the object as wired, so it is asked last, just before the listeners
// are added.
bool ExcuteGameEventUseCase::FirstWiring(const gh::Object& target) {
    auto [it, inserted] =
        wired.try_emplace(target.GetInstanceID(), gh::Ref<gh::Object>(const_cast<gh::Object*>(&target)));
    return inserted;
}

void ExcuteGameEventUseCase::SetSceneEvents() {
    // Dead entries go before any wiring, so an id left behind by a destroyed object cannot make a
    // new one look connected.
    std::erase_if(wired, [](const auto& entry) { return !entry.second; });
    events.clear();
    chains.clear();
    for (GameEvent* e : gh::FindAll<GameEvent>()) {
        events.emplace_back(e);
        if (IsChainTiming(*e)) chains.emplace_back(e);
    }
    inputEvents.clear();
    for (InputGameEvent* e : gh::FindAll<InputGameEvent>()) inputEvents.emplace_back(e);

    // The listeners below lock this pointer and test their Ref when they fire, so a trigger that
    // outlives the use case or its event does nothing.
    std::weak_ptr<ExcuteGameEventUseCase> self = weak_from_this();
    for (auto& ref : events) {
        GameEvent* e = ref.get();
        // A rescan (an additive load, the persistent scene) must not connect a trigger twice.
        if (!FirstWiring(*e)) continue;
        gh::Ref<GameEvent> target = e;
        if (!IsChainTiming(*e) && e->EventExecuteTiming == EventExecuteTiming::クリックされた時)
            if (gh::Button* button = e->Button())
                button->onClick.AddListener([self, target] {
                    if (auto useCase = self.lock(); useCase && target) useCase->ExcuteNormalEvent(*target);
                });
        // Drops are connected whatever the timing, so an event that follows another, or runs at
        // scene load, can also be fired by its item.
        if (ItemDropable* droppable = e->DropableView())
            droppable->SetDropAction([self, target](const std::string& item) {
                if (auto useCase = self.lock(); useCase && target)
                    useCase->ExcuteItemDropEvent(*target, item);
            });
    }
    for (auto& ref : inputEvents) {
        InputGameEvent* e = ref.get();
        gh::InputField* field = e->TargetInput();
        // The field is tested first, so an event without one is not marked as wired and a later
        // scan can still connect it.
        if (!field || !FirstWiring(*e)) continue;
        gh::Ref<InputGameEvent> target = e;
        field->onEndEdit.AddListener([self, target](const std::string& value) {
            if (auto useCase = self.lock(); useCase && target) useCase->ExecuteInputEvent(*target, value);
        });
    }
    dialEvents.clear();
    for (DialGameEvent* e : gh::FindAll<DialGameEvent>()) {
        // One dial event out of bounds is logged and skipped without ending the scan. It stays off
        // dialEvents, so update passes do not show it, and it is checked again at the next scan.
        try {
            e->Check();
        } catch (const gh::ContentError& error) {
            gh::Log::Error(std::string("DialGameEvent: ") + error.what() + "; its dials turn nothing");
            continue;
        }
        // Listed before the wiring test, because the list was cleared and must be refilled on
        // every scan, while the listeners are added once.
        dialEvents.emplace_back(e);
        if (!FirstWiring(*e)) continue;
        gh::Ref<DialGameEvent> target = e;
        for (size_t i = 0; i < e->dials.size(); ++i) {
            gh::GameObject* pressed = e->dials[i].target.get();
            // A dial without a target cannot be pressed, but a link from another dial still turns
            // it.
            if (!pressed) continue;
            gh::Button* button = pressed->GetComponent<gh::Button>();
            if (!button) {
                button = pressed->AddComponent<gh::Button>();
                // Only a button added here loses its transition; one already on the object keeps
                // its own.
                button->transition = gh::Transition::None;
            }
            button->onClick.AddListener([self, target, i] {
                if (auto useCase = self.lock(); useCase && target) useCase->ExecuteDialEvent(*target, i);
            });
        }
    }
}

void ExcuteGameEventUseCase::ExcuteSceneLoadTimingEvent() {
    SetSceneEvents();
    std::weak_ptr<ExcuteGameEventUseCase> self = weak_from_this();
    for (GameEvent* e : normalEvents()) {
        if (e->EventExecuteTiming != EventExecuteTiming::シーン読み込み時) continue;
        // An event with no delay acts within this call, ahead of the update pass below. DelayTool
        // would put even a wait of 0 off to a later frame.
        if (e->DelayTime != 0) {
            gh::Ref<GameEvent> target = e;
            DelayTool::Tools()->Delay(e->DelayTime, [self, target] {
                if (auto useCase = self.lock(); useCase && target) useCase->ExcuteEvent(*target);
            });
        } else {
            ExcuteEvent(*e);
        }
    }
    ExcuteUpdateEvent();
    Notify();
}

void ExcuteGameEventUseCase::ExcuteUpdateEvent() {
    // Walked in place rather than through normalEvents(): this pass runs every second over every
    // event of the room.
    for (size_t i = 0; i < events.size(); ++i) {
        // The Ref is resolved at each step, so an event whose object was destroyed earlier in the
        // pass reads as null and is skipped.
        GameEvent* e = events[i].get();
        if (e && e->EventExecuteTiming == EventExecuteTiming::Update実行) ExcuteEvent(*e);
    }
    // The dials follow their counters, which other events may have set.
    for (size_t i = 0; i < dialEvents.size(); ++i)
        if (DialGameEvent* e = dialEvents[i].get()) gameEventExecutor->ShowDials(*e);
    Notify();
}

void ExcuteGameEventUseCase::Notify() {
    // The callback gets the list as the scan left it, so it may contain refs whose objects are
    // gone.
    if (eventExcuteCallBack) eventExcuteCallBack(events);
}

void ExcuteGameEventUseCase::ExcuteNormalEvent(GameEvent& gameEvent) {
    gh::Log::Info("ExcuteNormalEvent:" + gameEvent.gameObject()->name);
    std::weak_ptr<ExcuteGameEventUseCase> self = weak_from_this();
    gh::Ref<GameEvent> target = &gameEvent;
    DelayTool::Tools()->Delay(gameEvent.DelayTime, [self, target] {
        auto useCase = self.lock();
        if (!useCase) return;
        // The update pass follows even if the event's object has gone during the wait; only the
        // end of the use case stops it.
        if (target) useCase->ExcuteEvent(*target);
        useCase->ExcuteUpdateEvent();
        useCase->Notify();
    });
    // The extra half second keeps the item selected while the event's conditions are judged: with
    // a DelayTime of 1.5 the event acts at about 1.5 seconds and the selection clears at about 2.
    // It clears whether or not the event acted.
    DelayTool::Tools()->Delay(gameEvent.DelayTime + 0.5f, [self] {
        if (auto useCase = self.lock(); useCase && useCase->itemSelectUseCase)
            useCase->itemSelectUseCase->DisSelectItem();
    });
}

void ExcuteGameEventUseCase::ExecuteInputEvent(InputGameEvent& inputEvent, std::string value) {
    // Leaving the field empty counts as neither right nor wrong, so neither event runs.
    if (value.empty()) return;
    gh::Coverage::Reached("event", inputEvent);
    // Line breaks are dropped before the comparison and the field is rewritten to match, so "12"
    // followed by a line break is judged as "12".
    if (value.find('\n') != std::string::npos) {
        std::erase(value, '\n');
        if (gh::InputField* field = inputEvent.TargetInput()) field->SetText(value);
    }
    if (value == inputEvent.CorrectWord()) {
        if (GameEvent* e = inputEvent.CorrectChainEvent()) ExcuteEvent(*e);
    } else {
        gh::Log::Info("Excute");
        if (GameEvent* e = inputEvent.FailedChainEvent()) ExcuteEvent(*e);
    }
}

void ExcuteGameEventUseCase::ExecuteDialEvent(DialGameEvent& dialEvent, size_t dial) {
    std::weak_ptr<ExcuteGameEventUseCase> self = weak_from_this();
    gh::Ref<DialGameEvent> target = &dialEvent;
    DelayTool::Tools()->Delay(dialEvent.DelayTime, [self, target, dial] {
        auto useCase = self.lock();
        if (!useCase) return;
        if (target) {
            // The executor reports what the press did. One press can both turn and solve, and then
            // the turn event runs before the solved event.
            DialTurn turn = useCase->gameEventExecutor->ExcuteDialEvent(*target, dial);
            if (turn.turned)
                if (GameEvent* e = target->turnEvent.get()) useCase->ExcuteEvent(*e);
            if (turn.solved)
                if (GameEvent* e = target->solvedEvent.get()) useCase->ExcuteEvent(*e);
        }
        // Runs after a press that turned nothing as well; the pass also redraws the dials from
        // their counters.
        useCase->ExcuteUpdateEvent();
    });
    DelayTool::Tools()->Delay(dialEvent.DelayTime + 0.5f, [self] {
        if (auto useCase = self.lock(); useCase && useCase->itemSelectUseCase)
            useCase->itemSelectUseCase->DisSelectItem();
    });
}

void ExcuteGameEventUseCase::ExcuteItemDropEvent(GameEvent& gameEvent, const std::string& dropedItem) {
    // A different item is ignored, while a match acts at once inside the drop callback, without a
    // timer.
    if (dropedItem == gameEvent.TargetItemName) ExcuteEvent(gameEvent);
}

// Sends the event to the executor by its type and takes a true result as completion, which starts
// the followers. It does not wait for DelayTime itself; the press, scene-load and chain paths have
// done so before they call it.
void ExcuteGameEventUseCase::ExcuteEvent(GameEvent& gameEvent) {
    // The two kinds that complete later chain from their close callback, with the token the event
    // holds when it completes; an event gone by then has no followers left to run.
    auto chainLater = [this, &gameEvent](bool story) {
        // The callback can outlive this call, so it captures a weak pointer and a Ref instead of
        // this and gameEvent.
        return [self = weak_from_this(), source = gh::Ref<GameEvent>(&gameEvent), story](GameEvent*) {
            if (story) gh::Log::Info("ADVのチェインイベント発火！！！");
            if (auto useCase = self.lock(); useCase && source) useCase->ExcuteChainEvent(source->EventToken);
        };
    };
    IGameEventExecutorUseCase& x = *gameEventExecutor;
    bool acted = false;
    switch (gameEvent.EventType) {
        case EventType::メッセージWindowイベント:
            x.ExcuteWindowEvent(gameEvent, chainLater(false));
            // Returns instead of breaking, because nothing has completed yet: the followers wait
            // for the callback.
            return;
        case EventType::ADVイベント:
            x.ExcuteADVEvent(gameEvent, chainLater(true));
            return;
        case EventType::BGMイベント:
            acted = x.ExcuteBGMEvent(gameEvent);
            break;
        case EventType::SEイベント:
            acted = x.ExcuteSEEvent(gameEvent);
            break;
        case EventType::表示ー非表示イベント:
            acted = x.ExcuteDisplayEvent(gameEvent);
            break;
        case EventType::フラグイベント:
            acted = x.ExcuteEventFlagEvent(gameEvent);
            break;
        case EventType::カウントイベント:
            acted = x.ExcuteCountIncreaseAndDecreaseEvent(gameEvent);
            break;
        case EventType::アイテムイベント:
            acted = x.ExcuteItemIncreaseEvent(gameEvent);
            break;
        case EventType::シーン遷移イベント:
            acted = x.ExcuteSceneTransitionEvent(gameEvent);
            break;
        case EventType::イメージ切り替えイベント:
            acted = x.ExcuteSpriteChangeEvent(gameEvent);
            break;
        case EventType::スクリーンエフェクトイベント:
            acted = x.ExcuteScreenEffectEvent(gameEvent);
            break;
        case EventType::アイテム欄の表示ー非表示切り替え:
            acted = x.ExcuteItemWindowEvent(gameEvent);
            break;
        case EventType::指定順番イベントをリセット:
            acted = x.ExcuteResetOrderEvent(gameEvent);
            break;
        case EventType::指定順番イベントを追加:
            acted = x.ExcuteAddOrderEvent(gameEvent);
            break;
        case EventType::指定順番イベントの答え合わせ:
            acted = x.ExcuteAnswerOrderEvent(gameEvent);
            break;
        case EventType::ステージ遷移先追加:
            acted = x.ExcuteAddTransitionScene(gameEvent);
            break;
        case EventType::ステージ遷移欄の表示ー非表示切り替え:
            acted = x.ExcuteChangeDisplaySceneTransitionWindow(gameEvent);
            break;
        default:
            // A type not listed above does nothing and starts no followers.
            return;
    }
    // An event that did not act stops its chain here.
    if (acted) ExcuteChainEvent(gameEvent.EventToken);
}

// Followers are matched by their source's token at this moment, not at the scan: a source that
// woke after the scan is still found.
void ExcuteGameEventUseCase::ExcuteChainEvent(const std::string& token) {
    // The followers found at the scan, not every event: an update pass where many events act would
    // otherwise walk the whole room once per acting event.
    for (size_t i = 0; i < chains.size(); ++i)
        if (GameEvent* e = chains[i].get(); e && IsChainTiming(*e)) ExcuteTargetTokenEvent(*e, token);
}

void ExcuteGameEventUseCase::ExcuteTargetTokenEvent(GameEvent& chainEvent, const std::string& token) {
    GameEvent* source = chainEvent.ChainEvent();
    // Each completion is offered to every follower, and this test picks the right ones. If B
    // follows A and C follows B, the completion of A queues B alone; C is queued once B has
    // completed.
    if (!source || source->EventToken != token) return;
    std::weak_ptr<ExcuteGameEventUseCase> self = weak_from_this();
    gh::Ref<GameEvent> target = &chainEvent;
    // The delay leaves the current call even at 0, so events that chain back to each other take
    // turns over frames instead of recursing without end.
    DelayTool::Tools()->Delay(chainEvent.DelayTime, [self, target] {
        if (auto useCase = self.lock(); useCase && target) useCase->ExcuteEvent(*target);
    });
}

}  // namespace Orvo::EscapeFramework
