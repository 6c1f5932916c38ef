#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/ArchitectureCore.h"
#include "data/NtpServerDateGatter.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "outgame/ADModules.h"
#include "outgame/IOutGameController.h"
#include "outgame/OutGameRepository.h"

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

    WVRNEscape::OutGameRepository* Repository() const override { return repository.get(); }

    void Awake() override;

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
    void ShowOneDayRewardDiamond(std::function<void()> playFinish) override;
    const std::vector<WVRNEscape::ShopItemVO>& ShopItemVOs() const override;

    // Advertising: the reward placement is ready and the network reachable.
    bool ShowAbleReward() const;

    static void Fields(gh::FieldSet<OutGameController>& f) {
        f("repository", &OutGameController::repository);
        f("adModules", &OutGameController::adModules);
        f("ntpServerDateGatter", &OutGameController::ntpServerDateGatter);
    }
};

}  // namespace Orvo::OuteGame
