#include "escape/events/GameEvent.h"

#include "engine/object/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "escape/items/ItemDropable.h"

GH_COMPONENT(Orvo::EscapeFramework::GameEvent, "GameEvent");

namespace Orvo::EscapeFramework {

ItemDropable* GameEvent::DropableView() const { return GetComponent<ItemDropable>(); }

void GameEvent::Awake() {
    AEvent::Awake();
    // The event's own reactions show the press; the button stays plain.
    Button()->transition = gh::Transition::None;
}

void GameEvent::Fields(gh::FieldSet<GameEvent>& f) {
    f.Inherit<AEvent>();
    f("EventType", &GameEvent::EventType)("EventExecuteTiming", &GameEvent::EventExecuteTiming)(
        "TargetItemName", &GameEvent::TargetItemName)("chainEvent", &GameEvent::chainEvent)(
        "EventToken", &GameEvent::EventToken)("texts", &GameEvent::texts)("advMacro", &GameEvent::advMacro)(
        "advData", &GameEvent::advData)("BGMClip", &GameEvent::BGMClip)(
        "BGMAudioCommandType", &GameEvent::BGMAudioCommandType)("DisplayEventProgress",
                                                                &GameEvent::DisplayEventProgress)(
        "TargetSceneObject", &GameEvent::TargetSceneObject)("EventName", &GameEvent::EventName)(
        "EventFlag", &GameEvent::EventFlag)("CountEventName", &GameEvent::CountEventName)(
        "CountEventProgress", &GameEvent::CountEventProgress)("ItemName", &GameEvent::ItemName)(
        "ItemEventProgress", &GameEvent::ItemEventProgress)("SceneName", &GameEvent::SceneName)(
        "ScreenEffect", &GameEvent::ScreenEffect)("SEClip", &GameEvent::SEClip)(
        "SEAudioCommandType", &GameEvent::SEAudioCommandType)("ChangeSprite", &GameEvent::ChangeSprite)(
        "TargetImage", &GameEvent::TargetImage)("ItemWinodwEvent", &GameEvent::ItemWinodwEvent)(
        "SceneTransitionWinodwEvent", &GameEvent::SceneTransitionWinodwEvent)(
        "AddOrderEventName", &GameEvent::AddOrderEventName)("AddOrderString", &GameEvent::AddOrderString)(
        "ResetOrderEventName", &GameEvent::ResetOrderEventName)(
        "TargetOrderEventName", &GameEvent::TargetOrderEventName)("OrderEventJudge",
                                                                  &GameEvent::OrderEventJudge)(
        "TargetOrderFlagName", &GameEvent::TargetOrderFlagName)("TargetOrderEventFlag",
                                                                &GameEvent::TargetOrderEventFlag)(
        "TargetOrderItemName", &GameEvent::TargetOrderItemName)("TargetOrderItemEventProgress",
                                                                &GameEvent::TargetOrderItemEventProgress)(
        "AddTransitionSceneName", &GameEvent::AddTransitionSceneName);
}

}  // namespace Orvo::EscapeFramework
