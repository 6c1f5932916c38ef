/*
 * Sets up a room event as a component: waking prepares its button, DropableView finds the drop
 * target on the same object, and Fields lists the members by name for the field system. The fields
 * of AEvent come in through Inherit, so the list here holds what GameEvent adds.
 */
#include "escape/events/GameEvent.h"

#include "engine/object/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "escape/items/ItemDropable.h"

GH_COMPONENT(Orvo::EscapeFramework::GameEvent, "GameEvent");

namespace Orvo::EscapeFramework {

// Defined here because the full ItemDropable type is visible here, while the header only declares
// it. Null means the object takes no drops, and the use case then sets no drop action.
ItemDropable* GameEvent::DropableView() const { return GetComponent<ItemDropable>(); }

void GameEvent::Awake() {
    // The base wakes first; the step after it uses Button() without a test, so a button has to
    // exist by then.
    AEvent::Awake();
    // The event's own reactions show the press; the button stays plain.
    Button()->transition = gh::Transition::None;
}

void GameEvent::Fields(gh::FieldSet<GameEvent>& f) {
    f.Inherit<AEvent>();
    // A field added to the class needs a row here too. The string is independent of the C++ name,
    // so renaming a member leaves its registered name as it was.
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

}  // namespace Orvo::EscapeFramework
