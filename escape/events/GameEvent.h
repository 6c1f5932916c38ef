/*
 * Holds the settings of one event and hands some of them out as the value objects that the
 * player's record takes. GameEventExecutorUseCase reads them: an Excute method uses the group of
 * fields for its own kind of event, so values set in other groups have no effect there. It doesn't
 * read EventType, so its caller must pick the method that fits. Names, clips and references start
 * empty, and the executor decides case by case what an empty one means. Fields binds each stored
 * name to its member.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Uuid.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "engine/media/TextAsset.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "escape/audio/AudioCommandType.h"
#include "escape/events/AEvent.h"
#include "escape/events/CountEventProgress.h"
#include "escape/events/DisplayEventProgress.h"
#include "escape/events/EventExecuteTiming.h"
#include "escape/events/EventFlag.h"
#include "escape/events/EventType.h"
#include "escape/events/ItemEventProgress.h"
#include "escape/events/ItemWinodwEvent.h"
#include "escape/events/OrderEventJudge.h"
#include "escape/events/SceneTransitionWinodwEvent.h"
#include "escape/items/ItemVO.h"
#include "escape/progress/CountEventVO.h"
#include "escape/progress/EventFlagVO.h"
#include "escape/scenario/AdvDatastore.h"
#include "escape/view/ScreenEffectName.h"

namespace Orvo::EscapeFramework {

// Declared only, which is enough because DropableView returns a pointer.
class ItemDropable;

// A room's event: what it does (EventType and that type's fields), when it fires
// (EventExecuteTiming) and, through AEvent, under which conditions.
class GameEvent : public AEvent {
  public:
    // A borrowed pointer, null when no chained event is set, so test it before use.
    GameEvent* ChainEvent() const { return chainEvent.get(); }
    const std::vector<std::string>& Texts() const { return texts; }
    const std::shared_ptr<Orvo::ADVGame::AdvDatastore>& AdvData() const { return advData; }
    Orvo::EscapeFramework::ItemDropable* DropableView() const;
    // The method hides the type of the same name inside this class, which is why types are written
    // with their full namespace here. ON becomes true and any other value false: EventName "door"
    // with EventFlag ON gives {"door", true}.
    Orvo::EscapeFramework::EventFlagVO EventFlagVO() const {
        return {EventName, EventFlag == Orvo::EscapeFramework::EventFlag::ON};
    }
    Orvo::EscapeFramework::CountEventVO CountEventVO() const {
        return Orvo::EscapeFramework::CountEventVO(CountEventName);
    }
    Orvo::EscapeFramework::ItemVO ItemVO() const { return Orvo::EscapeFramework::ItemVO(ItemName); }
    // Same conversion as EventFlagVO, but from the separate pair of fields that an answer check
    // uses, so one event can carry both flags without mixing them.
    Orvo::EscapeFramework::EventFlagVO TargetOrderEventEventFlagVO() const {
        return {TargetOrderFlagName, TargetOrderEventFlag == Orvo::EscapeFramework::EventFlag::ON};
    }
    Orvo::EscapeFramework::ItemVO TargetOrderItemVO() const {
        return Orvo::EscapeFramework::ItemVO(TargetOrderItemName);
    }

    void Awake() override;

    // The default is a placeholder whose name asks for a type to be set, so an event left unset
    // can be told apart from a configured one.
    Orvo::EscapeFramework::EventType EventType =
        Orvo::EscapeFramework::EventType::イベントの種類を設定してくださいまし;
    Orvo::EscapeFramework::EventExecuteTiming EventExecuteTiming =
        Orvo::EscapeFramework::EventExecuteTiming::Update実行;
    std::string TargetItemName;
    gh::Ref<GameEvent> chainEvent;
    // Names this event among the loaded scenes' events for chaining. Made with the object when its
    // scene loads, so an event under a hidden parent has its own token too; waking keeps it.
    std::string EventToken = gh::Uuid::NewText();
    std::vector<std::string> texts;
    std::shared_ptr<gh::TextAsset> advMacro;
    // The scenario rows for ExcuteADVEvent. When this is null the story runner is still started,
    // with an empty list of rows.
    std::shared_ptr<Orvo::ADVGame::AdvDatastore> advData;
    std::shared_ptr<gh::AudioClip> BGMClip;
    Orvo::EscapeFramework::AudioCommandType BGMAudioCommandType =
        Orvo::EscapeFramework::AudioCommandType::再生する;
    Orvo::EscapeFramework::DisplayEventProgress DisplayEventProgress =
        Orvo::EscapeFramework::DisplayEventProgress::表示する;
    // The object that a display event shows or hides. Left unset, the event acts on its own game
    // object.
    gh::Ref<gh::GameObject> TargetSceneObject;
    std::string EventName;
    Orvo::EscapeFramework::EventFlag EventFlag = Orvo::EscapeFramework::EventFlag::ON;
    // Key of the counter in the player's record. The executor passes this name directly and
    // doesn't go through CountEventVO.
    std::string CountEventName;
    Orvo::EscapeFramework::CountEventProgress CountEventProgress =
        Orvo::EscapeFramework::CountEventProgress::増やす;
    std::string ItemName;
    Orvo::EscapeFramework::ItemEventProgress ItemEventProgress =
        Orvo::EscapeFramework::ItemEventProgress::増やす;
    std::string SceneName;
    ScreenEffectName ScreenEffect = ScreenEffectName::画面暗転;
    // May stay null: the sound event then counts as done and plays nothing.
    std::shared_ptr<gh::AudioClip> SEClip;
    Orvo::EscapeFramework::AudioCommandType SEAudioCommandType =
        Orvo::EscapeFramework::AudioCommandType::再生する;
    std::shared_ptr<gh::Sprite> ChangeSprite;
    gh::Ref<gh::Image> TargetImage;
    Orvo::EscapeFramework::ItemWinodwEvent ItemWinodwEvent =
        Orvo::EscapeFramework::ItemWinodwEvent::アイテム欄を表示する;
    Orvo::EscapeFramework::SceneTransitionWinodwEvent SceneTransitionWinodwEvent =
        Orvo::EscapeFramework::SceneTransitionWinodwEvent::シーン遷移欄を表示する;
    std::string AddOrderEventName;
    std::string AddOrderString;
    std::string ResetOrderEventName;
    // Selects two things by the same name: what the player has entered and the expected answer. An
    // answer with this name must exist, or the check throws.
    std::string TargetOrderEventName;
    // Which outcome of the check triggers the flag and item changes below. With 正解の時 they follow a
    // match, with 不正解の時 a mismatch.
    Orvo::EscapeFramework::OrderEventJudge OrderEventJudge = Orvo::EscapeFramework::OrderEventJudge::正解の時;
    // Empty means the answer check changes no flag.
    std::string TargetOrderFlagName;
    Orvo::EscapeFramework::EventFlag TargetOrderEventFlag = Orvo::EscapeFramework::EventFlag::ON;
    // Empty means the answer check changes no item. This is independent of the flag name, so an
    // event may use either, both or neither.
    std::string TargetOrderItemName;
    Orvo::EscapeFramework::ItemEventProgress TargetOrderItemEventProgress =
        Orvo::EscapeFramework::ItemEventProgress::増やす;
    std::string AddTransitionSceneName;

    // Pairs each text key with a member, after those of AEvent. Nothing here is found
    // automatically, so a new member needs its own line, and changing a key cuts it off from data
    // stored under the old one.
    static void Fields(gh::FieldSet<GameEvent>& f) {
        f.Inherit<AEvent>();
        f("EventType", &GameEvent::EventType);
        f("EventExecuteTiming", &GameEvent::EventExecuteTiming);
        f("TargetItemName", &GameEvent::TargetItemName);
        f("chainEvent", &GameEvent::chainEvent);
        f("EventToken", &GameEvent::EventToken);
        f("texts", &GameEvent::texts);
        f("advMacro", &GameEvent::advMacro);
        f("advData", &GameEvent::advData);
        f("BGMClip", &GameEvent::BGMClip);
        f("BGMAudioCommandType", &GameEvent::BGMAudioCommandType);
        f("DisplayEventProgress", &GameEvent::DisplayEventProgress);
        f("TargetSceneObject", &GameEvent::TargetSceneObject);
        f("EventName", &GameEvent::EventName);
        f("EventFlag", &GameEvent::EventFlag);
        f("CountEventName", &GameEvent::CountEventName);
        f("CountEventProgress", &GameEvent::CountEventProgress);
        f("ItemName", &GameEvent::ItemName);
        f("ItemEventProgress", &GameEvent::ItemEventProgress);
        f("SceneName", &GameEvent::SceneName);
        f("ScreenEffect", &GameEvent::ScreenEffect);
        f("SEClip", &GameEvent::SEClip);
        f("SEAudioCommandType", &GameEvent::SEAudioCommandType);
        f("ChangeSprite", &GameEvent::ChangeSprite);
        f("TargetImage", &GameEvent::TargetImage);
        f("ItemWinodwEvent", &GameEvent::ItemWinodwEvent);
        f("SceneTransitionWinodwEvent", &GameEvent::SceneTransitionWinodwEvent);
        f("AddOrderEventName", &GameEvent::AddOrderEventName);
        f("AddOrderString", &GameEvent::AddOrderString);
        f("ResetOrderEventName", &GameEvent::ResetOrderEventName);
        f("TargetOrderEventName", &GameEvent::TargetOrderEventName);
        f("OrderEventJudge", &GameEvent::OrderEventJudge);
        f("TargetOrderFlagName", &GameEvent::TargetOrderFlagName);
        f("TargetOrderEventFlag", &GameEvent::TargetOrderEventFlag);
        f("TargetOrderItemName", &GameEvent::TargetOrderItemName);
        f("TargetOrderItemEventProgress", &GameEvent::TargetOrderItemEventProgress);
        f("AddTransitionSceneName", &GameEvent::AddTransitionSceneName);
    }
};

}  // namespace Orvo::EscapeFramework
