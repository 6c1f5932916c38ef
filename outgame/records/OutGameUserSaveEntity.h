#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Fields.h"

namespace Orvo::OuteGame {

// The out-game record: diamonds, story items bought with them, the two daily rewards' times and
// the first-share bonus. The stored JSON keeps the fields' order.
class OutGameUserSaveEntity {
  public:
    double PastWatchRewardDiamondTime() const { return pastWatchRewardDiamondTime; }
    double PastGetRecoverTicketTime() const { return pastGetRecoverTicketTime; }
    int32_t Money() const { return money; }
    bool FirstSNS() const { return firstSNS; }

    void SetPastWatchRewardDiamondTime(double time) { pastWatchRewardDiamondTime = time; }
    void SetPastGetRecoverTicketTime(double time) { pastGetRecoverTicketTime = time; }
    void SetMoney(int32_t money) { this->money = money; }
    void SetFirstSNS(bool firstSNS) { this->firstSNS = firstSNS; }

    std::string ToJson() const;

    bool operator==(const OutGameUserSaveEntity&) const = default;

    // Story identifiers bought, in the order bought.
    std::vector<int32_t> PurchasedShopItems;

    static void Fields(gh::FieldSet<OutGameUserSaveEntity>& f) {
        f("pastWatchRewardDiamondTime", &OutGameUserSaveEntity::pastWatchRewardDiamondTime);
        f("pastGetRecoverTicketTime", &OutGameUserSaveEntity::pastGetRecoverTicketTime);
        f("PurchasedShopItems", &OutGameUserSaveEntity::PurchasedShopItems);
        f("money", &OutGameUserSaveEntity::money);
        f("firstSNS", &OutGameUserSaveEntity::firstSNS);
    }

  private:
    double pastWatchRewardDiamondTime = 0;
    double pastGetRecoverTicketTime = 0;
    int32_t money = 0;
    bool firstSNS = true;
};

}  // namespace Orvo::OuteGame
