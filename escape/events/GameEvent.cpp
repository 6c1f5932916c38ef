/*
 * Registers the room event as a component, supplies the reference texts for events, their
 * conditions and their setting values, and defines the two methods that tie an event to parts of
 * its own object. The texts are looked up by plain strings, so the compiler does not notice when a
 * key no longer matches: renaming a field or an enum value means changing its entry too. At run
 * time Awake prepares the button, and the scan in ExcuteGameEventUseCase then connects presses to
 * it and asks DropableView where dropped items arrive.
 */
#include "escape/events/GameEvent.h"

#include "engine/object/Docs.h"
#include "engine/object/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "escape/items/ItemDropable.h"

// The registered name is also the prefix of the field keys below, as in GameEvent.EventType.
// Restriction and delay settings are keyed under AEvent, the base class, which DialGameEvent
// shares. Enum values are keyed by type and enumerator, spelled as in the switch of ExcuteEvent.
// What a type reads is described both at the type and at its fields, so a change to one needs the
// other checked. Long texts are split into adjacent literals that the compiler joins: each piece
// needs its own space at the break, and a stray comma between pieces would turn them into separate
// values.
GH_COMPONENT(Orvo::EscapeFramework::GameEvent, "GameEvent");

// What the reference says of a room's events, their conditions and their vocabularies.
GH_DOCS({"GameEvent",
         "A room's event: what it does (EventType, with the fields that type reads), when it fires "
         "(EventExecuteTiming) and the conditions it must pass then (the four restriction lists). Its object "
         "gets a Button and an Image when it has none."},
        {"AEvent.UseItemRestrictedSetting", "Switches on the ItemIGnitions conditions."},
        {"AEvent.ItemIGnitions", "Items that must be held, or not held, for the event to act."},
        {"AEvent.UseEventFlagRestrictedSetting", "Switches on the EventFlagIGnitions conditions."},
        {"AEvent.EventFlagIGnitions", "Flags that must be on, or off (a flag never set is off)."},
        {"AEvent.UseSelectedItemRestrictedSetting", "Switches on the SelectItemIGnitions conditions."},
        {"AEvent.SelectItemIGnitions", "The item that must be selected in the item window, or not."},
        {"AEvent.UseCountEventRestrictedSetting", "Switches on the CountEventIGnitions conditions."},
        {"AEvent.CountEventIGnitions", "Counters compared with a number."},
        {"AEvent.UseDelay", "Kept for the editor; DelayTime alone decides whether the event waits."},
        {"AEvent.DelayTime",
         "Seconds the event waits before it acts (its conditions are judged then); 0: at once."},
        {"GameEvent.EventType", "What the event does; each type reads the fields named in its meaning."},
        {"GameEvent.EventExecuteTiming", "When the event fires."},
        {"GameEvent.TargetItemName",
         "An item dropped on the object (ItemDropable) fires the event when it is this one."},
        {"GameEvent.chainEvent",
         "With timing 指定のイベントが実行完了した時: the event whose completion fires this one."},
        {"GameEvent.EventToken", "Set when the scene loads; chained events find each other by it."},
        {"GameEvent.texts", "メッセージWindowイベント: the lines of the message window, one a tap."},
        {"GameEvent.advMacro",
         "Kept for the editor; no step reads it (StubADVStarter.sampleMacro starts a macro story)."},
        {"GameEvent.advData", "ADVイベント: the scenario whose rows the story scene plays."},
        {"GameEvent.BGMClip", "BGMイベント: the music."},
        {"GameEvent.BGMAudioCommandType", "BGMイベント: play or stop the music."},
        {"GameEvent.DisplayEventProgress", "表示ー非表示イベント: show or hide TargetSceneObject."},
        {"GameEvent.TargetSceneObject",
         "表示ー非表示イベント: the object shown or hidden (none: the event's own)."},
        {"GameEvent.EventName", "フラグイベント: the flag set."},
        {"GameEvent.EventFlag", "フラグイベント: the value the flag gets."},
        {"GameEvent.CountEventName", "カウントイベント: the counter changed."},
        {"GameEvent.CountEventProgress", "カウントイベント: how it changes."},
        {"GameEvent.ItemName", "アイテムイベント: the item given or taken (a name of the item catalogue)."},
        {"GameEvent.ItemEventProgress", "アイテムイベント: give or take."},
        {"GameEvent.SceneName", "シーン遷移イベント: the scene loaded (it must be in the build list)."},
        {"GameEvent.ScreenEffect", "スクリーンエフェクトイベント: the effect."},
        {"GameEvent.SEClip", "SEイベント: the sound effect."},
        {"GameEvent.SEAudioCommandType", "Kept for the editor; a sound effect event always plays its clip."},
        {"GameEvent.ChangeSprite", "イメージ切り替えイベント: the picture TargetImage gets."},
        {"GameEvent.TargetImage", "イメージ切り替えイベント: the image whose picture changes."},
        {"GameEvent.ItemWinodwEvent", "アイテム欄の表示ー非表示切り替え: show or hide the item window."},
        {"GameEvent.SceneTransitionWinodwEvent",
         "ステージ遷移欄の表示ー非表示切り替え: show or hide the transition bar."},
        {"GameEvent.AddOrderEventName", "指定順番イベントを追加: the order puzzle a key is entered into."},
        {"GameEvent.AddOrderString", "指定順番イベントを追加: the key entered."},
        {"GameEvent.ResetOrderEventName",
         "指定順番イベントをリセット: the order puzzle whose keys are cleared."},
        {"GameEvent.TargetOrderEventName",
         "指定順番イベントの答え合わせ: the order puzzle tested against its answer in "
         "assets/OrderEventDataStore."},
        {"GameEvent.OrderEventJudge",
         "指定順番イベントの答え合わせ: act when the keys are right, or when wrong."},
        {"GameEvent.TargetOrderFlagName", "指定順番イベントの答え合わせ: a flag set then (empty: none)."},
        {"GameEvent.TargetOrderEventFlag", "指定順番イベントの答え合わせ: the value that flag gets."},
        {"GameEvent.TargetOrderItemName",
         "指定順番イベントの答え合わせ: an item given or taken then (empty: none)."},
        {"GameEvent.TargetOrderItemEventProgress", "指定順番イベントの答え合わせ: give or take that item."},
        {"GameEvent.AddTransitionSceneName",
         "ステージ遷移先追加: the stage title (assets/GameSceneDataStore) unlocked on the transition bar."},
        {"InputGameEvent",
         "A typed answer: when the input field's editing ends, runs one of two events by whether the text is "
         "the correct word. Its own restriction lists are not judged; the two events it runs are."},
        {"InputGameEvent.targetInput", "The input field watched."},
        {"InputGameEvent.正解の言葉", "The correct word."},
        {"InputGameEvent.正解時に実行するEvent", "Run when the text is the correct word."},
        {"InputGameEvent.不正解時に実行するEvent", "Run otherwise."},
        {"InputGameEvent.EventToken", "Set when the scene loads."},
        {"ItemIGnitionPoint", "One item condition of an event."},
        {"ItemIGnitionPoint.ItemName", "The item (a name of the item catalogue)."},
        {"EventFlagIGnitionPoint", "One flag condition of an event."},
        {"EventFlagIGnitionPoint.EventType", "The flag's name (as a flag event's EventName sets it)."},
        {"EventFlagIGnitionPoint.EventFlag", "The value the flag must have."},
        {"ItemSelectIGnitionPoint", "One selected-item condition of an event."},
        {"ItemSelectIGnitionPoint.ItemName", "The item compared with the one selected."},
        {"CountEventIGnitionPoint", "One counter condition of an event."},
        {"CountEventIGnitionPoint.CountEventName", "The counter (a counter never changed is 0)."},
        {"CountEventIGnitionPoint.CountEventValue", "The number it is compared with."},
        {"CountEventIGnitionPoint.CountEventJudge", "How it is compared."},
        {"EventType.イベントの種類を設定してくださいまし", "Not set: the event does nothing."},
        {"EventType.メッセージWindowイベント", "Shows texts in the message window."},
        {"EventType.ADVイベント", "Plays the story scene of advData."},
        {"EventType.BGMイベント", "Plays or stops BGMClip."}, {"EventType.SEイベント", "Plays SEClip."},
        {"EventType.表示ー非表示イベント", "Shows or hides TargetSceneObject."},
        {"EventType.フラグイベント", "Sets the flag EventName to EventFlag."},
        {"EventType.カウントイベント", "Changes the counter CountEventName."},
        {"EventType.アイテムイベント", "Gives or takes the item ItemName."},
        {"EventType.シーン遷移イベント", "Loads the scene SceneName."},
        {"EventType.イメージ切り替えイベント", "Gives TargetImage the picture ChangeSprite."},
        {"EventType.スクリーンエフェクトイベント",
         "Blacks the screen out or blocks input (ScreenEffect), or undoes it."},
        {"EventType.アイテム欄の表示ー非表示切り替え", "Shows or hides the item window."},
        {"EventType.指定順番イベントをリセット", "Clears the keys entered into an order puzzle."},
        {"EventType.指定順番イベントを追加", "Enters one key into an order puzzle."},
        {"EventType.指定順番イベントの答え合わせ", "Tests an order puzzle's keys against its answer."},
        {"EventType.ステージ遷移先追加", "Unlocks a destination of the transition bar."},
        {"EventType.ステージ遷移欄の表示ー非表示切り替え", "Shows or hides the transition bar."},
        {"EventExecuteTiming.Update実行",
         "Every second while the room runs, and after each scene load and each tapped event, for as long as "
         "its conditions hold."},
        {"EventExecuteTiming.シーン読み込み時", "Once, when its scene loads."},
        {"EventExecuteTiming.クリックされた時", "When its object is tapped."},
        {"EventExecuteTiming.指定のイベントが実行完了した時", "When the event of chainEvent has completed."},
        {"EventExecuteTiming.他のイベントから実行",
         "Only when another component runs it (an input event's two events)."},
        {"CountEventJudge.等しい", "The counter equals the number."},
        {"CountEventJudge.以上", "The counter is the number or more."},
        {"CountEventJudge.以下", "The counter is the number or less."},
        {"CountEventProgress.初期値0にする", "Sets the counter back to 0."},
        {"ScreenEffectName.画面操作不能にする", "Taps reach nothing until 画面操作不能解除."});

namespace Orvo::EscapeFramework {

// Looks the component up afresh on each call and gives null when the object has none, which the
// scan tests before it sets a drop action. Having an ItemDropable on the object is therefore what
// lets an event react to items, whatever its timing; TargetItemName then decides which item
// counts. The scan asks only when it first wires the event, so an ItemDropable added to the object
// after that is not connected by a later scan.
ItemDropable* GameEvent::DropableView() const { return GetComponent<ItemDropable>(); }

// Leaves the event's button without a transition of its own. Only the look is affected: the scan
// adds its listener to onClick of the button that the same accessor returns, so presses still
// arrive. The setting is made for events of every timing, and it replaces whatever transition a
// button already on the object had. Dial buttons are handled differently, as the scan clears the
// transition only on those it adds itself.
void GameEvent::Awake() {
    // The base class goes first, so that whatever it prepares for the event is in place before the
    // button is asked for. The result of Button() is used below without a null test, so an event
    // must be able to supply a button by this point, even one that is never tapped. The scan is
    // less strict and connects a press only if it gets a button.
    AEvent::Awake();
    // The event's own reactions show the press; the button stays plain.
    Button()->transition = gh::Transition::None;
}

}  // namespace Orvo::EscapeFramework
