/*
 * Lists the quest, shop, purchase and daily diamond calls that screens can make without knowing
 * the class behind them.
 */
#pragma once
#include <functional>
#include <vector>

#include "core/ArchitectureCore.h"
#include "outgame/IQuestVO.h"
#include "outgame/ShopItemVO.h"

namespace Orvo::OuteGame {

// The out-game operations the screens call (purchases join with the shop).
class IOutGameController : public ArchitectureCore::IController {
  public:
    virtual std::vector<const WVRNEscape::IQuestVO*> GetQuestVOs() const = 0;
    virtual bool ShowAbleRewardDiamond() const = 0;
    virtual void ShowOneDayRewardDiamond(std::function<void()> playFinish) = 0;
    virtual const std::vector<WVRNEscape::ShopItemVO>& ShopItemVOs() const = 0;
    // Returned by reference, so a caller that needs a lasting snapshot must copy it.
    virtual const std::vector<int32_t>& PurchasedShopItems() const = 0;
    virtual void AddPurchasedShopItem(int32_t storyID) = 0;
    // Takes the change in the balance, not the new balance.
    virtual void AddMoney(int32_t addMoney) = 0;
};

}  // namespace Orvo::OuteGame
