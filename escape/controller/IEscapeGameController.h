/*
 * Offers the progress, the items, the counters and the hint and item windows to other code without
 * exposing the controller class. Callers change the state through the item and counter methods and
 * learn of results through the two kinds of callback. Items, counters and scenes are addressed by
 * name.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "escape/items/GetItemAction.h"
#include "escape/items/IItemDataVO.h"
#include "escape/progress/EscapeSceneObject.h"
#include "escape/progress/IEscapeGameDefinsDataStore.h"

namespace Orvo::EscapeFramework {

// A forward declaration is enough, as the callbacks only pass references to events.
class GameEvent;

class IEscapeGameController {
  public:
    // The events of the last scan, after each pass and each button-fired event.
    using EventExecuteCallBack = std::function<void(const std::vector<gh::Ref<GameEvent>>&)>;
    // The catalogue entries of the held items, in held order (nullptr where the catalogue lacks one).
    using UserItemListChangeCallBack = std::function<void(const std::vector<const IItemDataVO*>&)>;

    virtual ~IEscapeGameController() = default;
    // There is no matching removal, so a callback must stay callable for as long as the controller
    // lives.
    virtual void AddEventExecuteCallBack(EventExecuteCallBack callback) = 0;
    virtual void AddUserItemListChangeCallBack(UserItemListChangeCallBack callback) = 0;
    virtual IEscapeGameDefinsDataStore* GetEscapeGameDefins() const = 0;
    virtual bool GetItemPossession(const std::string& itemName) const = 0;
    virtual int32_t GetNumberEventValue(const std::string& eventName) = 0;
    virtual std::vector<EscapeSceneObject> GetTransitionScenes() const = 0;
    virtual void GetItem(const std::string& itemName) = 0;
    virtual void LostItem(const std::string& itemName) = 0;
    virtual void IncreaseCountEvent(const std::string& eventName, int32_t count) = 0;
    virtual void DecreaseCountEvent(const std::string& eventName, int32_t count) = 0;
    virtual void SetCountEvent(const std::string& eventName, int32_t count) = 0;
    virtual void ClearUserData() = 0;
    virtual void ShowHintDisplay() = 0;
    virtual void HideHintDisplay() = 0;
    virtual void ShowItemWindow() = 0;
    // The type is written with its full name because the method of the same name hides it inside
    // the class.
    virtual const Orvo::EscapeFramework::GetItemAction& GetItemAction() const = 0;
    virtual void SetGetItemAction(Orvo::EscapeFramework::GetItemAction action) = 0;
    // May be nullptr, so test the result before use.
    virtual const IItemDataVO* GetItemDataFromName(const std::string& itemName) const = 0;
};

}  // namespace Orvo::EscapeFramework
