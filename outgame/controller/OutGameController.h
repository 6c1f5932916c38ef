#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/ArchitectureCore.h"
#include "data/time/NtpServerDateGatter.h"
#include "engine/core/Signal.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "outgame/controller/ActionTag.h"
#include "outgame/controller/IOutGameController.h"
#include "outgame/controller/OutGameRepository.h"
#include "outgame/shop/ADModules.h"
#include "outgame/shop/OrvoIAPStoreListener.h"

namespace Orvo::OuteGame {

// The out-game logic on the lasting controller object: diamonds, story items, quests, the two
// daily rewards. Tickets live in the escape-out record and are reached through its controller.
class OutGameController : public ArchitectureCore::AController<WVRNEscape::OutGameRepository>,
                          public IOutGameController {
  public:
    static constexpr int32_t RECOVER_TICKET_MAX_COUNT = 5;

    std::shared_ptr<WVRNEscape::OutGameRepository> repository;
    gh::Ref<ADModules> adModules;
    gh::Ref<NtpServerDateGatter> ntpServerDateGatter;
    gh::Ref<OrvoIAPStoreListener> orvoIAPStoreListener;

    WVRNEscape::OutGameRepository* Repository() const override { return repository.get(); }

    void Awake() override;
    // Hands ADVTagAction to the macro story screens of every scene loaded from here on.
    void Start() override;
    void OnDestroy() override;

    // Save data.
    int32_t CurrentMoney() const;
    void AddMoney(int32_t addMoney) override;
    const std::vector<int32_t>& PurchasedShopItems() const override;
    void AddPurchasedShopItem(int32_t storyID) override;
    bool FirstSNS() const;
    void SetFirstSNS(bool firstSNS);

    // Quests.
    std::vector<const WVRNEscape::IQuestVO*> GetQuestVOs() const override;
    // Every quest up to one past `questNumber` (the highest cleared quest).
    std::vector<const WVRNEscape::IQuestVO*> GetUpOneQuestVOs(int questNumber) const;

    // Daily rewards and exchange rows.
    bool RecoverAbleTicket() const;
    // Tops the tickets up to the recovery cap and reports (before, after).
    void RecoverOneDayTicket(std::function<void(int, int)> resultCallback);
    bool ShowAbleRewardDiamond() const override;
    // The daily rewards cannot be told due or given: no network, or no trusted date yet.
    bool RewardWaitsForConnection() const;
    void ShowOneDayRewardDiamond(std::function<void()> playFinish) override;
    const std::vector<WVRNEscape::ShopItemVO>& ShopItemVOs() const override;

    // Purchases, through the purchase listener.
    std::vector<gh::Product> StoreProducts() const override;
    bool IsIAPInitialized() const override;
    bool IsMoneyItem(const gh::Product& product) const override;
    void PurchaseItem(const std::string& productID) override;
    gh::rx::Observable<gh::Product> PurchasedProduct() const override;
    gh::rx::Observable<gh::rx::Unit> PurchasedError() const override;
    void RestoreButtonClick() override;
    // The shop's grant of a completed purchase (once per transaction); true when saved.
    bool GrantPurchase(const gh::Product& product);

    // Advertising: the reward placement is ready and the network reachable.
    bool ShowAbleReward() const;
    // The story's action tag: "cm" asks for a commercial break.
    void ADVTagAction(const std::string& value);

    static void Fields(gh::FieldSet<OutGameController>& f) {
        f("repository", &OutGameController::repository);
        f("adModules", &OutGameController::adModules);
        f("ntpServerDateGatter", &OutGameController::ntpServerDateGatter);
        f("orvoIAPStoreListener", &OutGameController::orvoIAPStoreListener);
    }

  private:
    gh::Signal<gh::Scene*, gh::LoadSceneMode>::Connection sceneLoaded;
};

}  // namespace Orvo::OuteGame
