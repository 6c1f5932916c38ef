#pragma once
#include <memory>
#include <vector>

#include "core/ArchitectureCore.h"
#include "data/time/DateTimeEntity.h"
#include "data/time/NtpServerDateGatter.h"
#include "data/time/OrvoTimeUtil.h"
#include "engine/object/Ref.h"
#include "outgame/controller/OutGameDataStore.h"
#include "outgame/records/OutGameUserSaveDataStore.h"

namespace Orvo::WVRNEscape {

class IOutGameRepository : public ArchitectureCore::IRepository {
  public:
    virtual const IOutGameDataStore* DataStore() const = 0;
    virtual bool ShowAbleRewardDiamond() const = 0;
    virtual void SetPastWatchRewardDiamondTime() = 0;
    virtual const std::vector<int32_t>& PurchasedShopItems() const = 0;
    virtual void AddPurchasedShopItem(int32_t storyID) = 0;
};

// The out-game record, the quest and exchange tables and the trusted date, for the out-game
// controller. A data asset; Initialize (when the controller wakes) loads the record.
class OutGameRepository : public ArchitectureCore::ARepository, public IOutGameRepository {
  public:
    void Initialize(NtpServerDateGatter* ntpServerDateGatter);

    const IOutGameDataStore* DataStore() const override { return outGameDataStore.get(); }
    const OutGameDataStore* OutGameData() const { return outGameDataStore.get(); }

    int32_t Money() const;
    void SetMoney(int32_t money);
    bool FirstSNS() const;
    void SetFirstSNS(bool firstSNS);
    const std::vector<int32_t>& PurchasedShopItems() const override;
    void AddPurchasedShopItem(int32_t storyID) override;

    // The day checks: the reward was last given on another local day than the trusted date.
    bool ShowAbleRewardDiamond() const override;
    bool RecoverAbleTicket() const;
    // Store the trusted date as the reward's time; nothing is stored without a trusted date.
    void SetPastWatchRewardDiamondTime() override;
    void SetPastGetRecoverTicketTime();

    DateTimeEntity CurrentDate() const;
    // The trusted date is at hand: CONTAINS and later than the year 2000.
    static bool IsTrusted(const DateTimeEntity& date);
    double PastGetRecoverTicketTime() const;
    double PastWatchRewardDiamondTime() const;

    std::shared_ptr<OutGameDataStore> outGameDataStore;

    static void Fields(gh::FieldSet<OutGameRepository>& f) {
        f("outGameDataStore", &OutGameRepository::outGameDataStore);
    }

  private:
    bool IsDayPassed(double lastGrantTime) const;
    OrvoTimeUtil timeUtil;
    std::unique_ptr<Orvo::OuteGame::OutGameUserSaveDataStore> userSaveDataStore;
    gh::Ref<NtpServerDateGatter> ntpServerDateGatter;
};

}  // namespace Orvo::WVRNEscape
