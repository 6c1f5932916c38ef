#pragma once
#include <cstddef>
#include <functional>

#include "escape/items/GetItemAction.h"

namespace Orvo::EscapeFramework {

class GameEvent;
class DialGameEvent;

// What a tap on a dial did.
struct DialTurn {
    bool turned = false;
    bool solved = false;
};

// Carries out one event of a given type. Each operation asks the firing-condition judge first
// and returns true when the event acted.
class IGameEventExecutorUseCase {
  public:
    using CloseCallBack = std::function<void(GameEvent*)>;

    virtual ~IGameEventExecutorUseCase() = default;
    virtual bool ExcuteSceneTransitionEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteScreenEffectEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteWindowEvent(GameEvent& gameEvent, CloseCallBack closeCallBack) = 0;
    virtual bool ExcuteADVEvent(GameEvent& gameEvent, CloseCallBack closeCallBack) = 0;
    virtual bool ExcuteBGMEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteSEEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteEventFlagEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteDisplayEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteItemIncreaseEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteCountIncreaseAndDecreaseEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteAddOrderEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteAnswerOrderEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteResetOrderEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteSpriteChangeEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteItemWindowEvent(GameEvent& gameEvent) = 0;
    virtual bool ExcuteChangeDisplaySceneTransitionWindow(GameEvent& gameEvent) = 0;
    virtual bool ExcuteAddTransitionScene(GameEvent& gameEvent) = 0;
    // A tap on one of the event's dials: judged, turned with its links and kept in the record.
    virtual DialTurn ExcuteDialEvent(DialGameEvent& dialEvent, size_t dial) = 0;
    // Each dial shows the picture of its kept position.
    virtual void ShowDials(DialGameEvent& dialEvent) = 0;

    // Lets the implementation forget its story controller, so that the next use looks it up anew.
    virtual void ResetADVReference() = 0;
    virtual const Orvo::EscapeFramework::GetItemAction& GetItemAction() const = 0;
    virtual void SetGetItemAction(Orvo::EscapeFramework::GetItemAction action) = 0;
};

}  // namespace Orvo::EscapeFramework
