/*
 * Keeps the out-game record in memory and storage together. The constructor loads it, so no
 * separate initialization is needed, and the setters save the whole record after their change.
 */
#include "outgame/records/OutGameUserSaveDataStore.h"

#include "outgame/records/SaveRecordText.h"

namespace Orvo::OuteGame {

using WVRNEscapeOut::SaveRecordText;

OutGameUserSaveDataStore::OutGameUserSaveDataStore()
    : userSaveEntity(SaveRecordText::Load<OutGameUserSaveEntity>(SAVE_DATA_KEY)) {}

void OutGameUserSaveDataStore::Save() { SaveRecordText::Save(SAVE_DATA_KEY, userSaveEntity.ToJson()); }

void OutGameUserSaveDataStore::SetPastWatchRewardDiamondTime(double time) {
    userSaveEntity.SetPastWatchRewardDiamondTime(time);
    Save();
}

void OutGameUserSaveDataStore::SetPastGetRecoverTicketTime(double time) {
    userSaveEntity.SetPastGetRecoverTicketTime(time);
    Save();
}

void OutGameUserSaveDataStore::AddPurchasedShopItem(int32_t storyID) {
    // Appends without looking for the id first, so an id added twice is stored twice.
    userSaveEntity.PurchasedShopItems.push_back(storyID);
    Save();
}

void OutGameUserSaveDataStore::SetMoney(int32_t money) {
    // Replaces the balance; a caller that adds diamonds has to work out the new total first.
    userSaveEntity.SetMoney(money);
    Save();
}

void OutGameUserSaveDataStore::SetFirstSNS(bool firstSNS) {
    userSaveEntity.SetFirstSNS(firstSNS);
    Save();
}

}  // namespace Orvo::OuteGame
