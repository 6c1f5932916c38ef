/*
 * Declares the store for the out-game player record. Getters read the copy loaded at construction,
 * and changes go through setters that write it back to storage.
 */
#pragma once
#include <string>
#include <vector>

#include "outgame/records/OutGameUserSaveEntity.h"

namespace Orvo::OuteGame {

// Loads the out-game record when made and writes it whole at every change.
class OutGameUserSaveDataStore {
  public:
    // Names the stored record for both loading and saving, so it has to stay the same for existing
    // saves to be found.
    static constexpr const char* SAVE_DATA_KEY = "OutGameUserSaveDataStoreKey";

    OutGameUserSaveDataStore();
    void Save();

    double PastWatchRewardDiamondTime() const { return userSaveEntity.PastWatchRewardDiamondTime(); }
    double PastGetRecoverTicketTime() const { return userSaveEntity.PastGetRecoverTicketTime(); }
    // Refers to the live list, so a later AddPurchasedShopItem may invalidate iterators taken from
    // it.
    const std::vector<int32_t>& PurchasedShopItems() const { return userSaveEntity.PurchasedShopItems; }
    int32_t Money() const { return userSaveEntity.Money(); }
    bool FirstSNS() const { return userSaveEntity.FirstSNS(); }

    void SetPastWatchRewardDiamondTime(double time);
    void SetPastGetRecoverTicketTime(double time);
    void AddPurchasedShopItem(int32_t storyID);
    void SetMoney(int32_t money);
    void SetFirstSNS(bool firstSNS);

    const OutGameUserSaveEntity& UserSaveEntity() const { return userSaveEntity; }

  private:
    OutGameUserSaveEntity userSaveEntity;
};

}  // namespace Orvo::OuteGame
