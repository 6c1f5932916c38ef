/*
 * Declares what screens may ask for: quests, the daily diamond, story items and store purchases.
 * PurchaseItem returns nothing, so completed purchases and errors are observed through the two
 * streams.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ArchitectureCore.h"
#include "engine/rx/Observable.h"
#include "engine/services/Product.h"
#include "outgame/economy/ShopItemVO.h"
#include "outgame/quests/IQuestVO.h"

namespace Orvo::OuteGame {

// The out-game operations the screens call.
class IOutGameController : public ArchitectureCore::IController {
  public:
    // The pointers are borrowed from the quest table, so do not delete them or keep them across a
    // reload of that table.
    virtual std::vector<const WVRNEscape::IQuestVO*> GetQuestVOs() const = 0;
    virtual bool ShowAbleRewardDiamond() const = 0;
    // OutGameController calls playFinish before it adds the diamond, and does not call it when the
    // grant is refused.
    virtual void ShowOneDayRewardDiamond(std::function<void()> playFinish) = 0;
    virtual const std::vector<WVRNEscape::ShopItemVO>& ShopItemVOs() const = 0;
    virtual const std::vector<int32_t>& PurchasedShopItems() const = 0;
    virtual void AddPurchasedShopItem(int32_t storyID) = 0;
    virtual std::vector<gh::Product> StoreProducts() const = 0;
    virtual void PurchaseItem(const std::string& productID) = 0;
    virtual gh::rx::Observable<gh::Product> PurchasedProduct() const = 0;
    virtual gh::rx::Observable<gh::rx::Unit> PurchasedError() const = 0;
    virtual bool IsMoneyItem(const gh::Product& product) const = 0;
    virtual void AddMoney(int32_t addMoney) = 0;
    virtual bool IsIAPInitialized() const = 0;
    virtual void RestoreButtonClick() = 0;
};

}  // namespace Orvo::OuteGame
