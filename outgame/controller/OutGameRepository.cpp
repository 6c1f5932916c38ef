/*
 * Forwards reads and writes to the out-game save record and decides from the current date whether
 * the daily diamond and the daily ticket top-up are due. Initialize has to run first: before it
 * the getters return fallbacks and the setters drop what they are given. Each day check compares a
 * stored grant time with the current date, and storing a new grant time closes that check until
 * the day changes.
 */
#include "outgame/controller/OutGameRepository.h"

#include "data/time/NtpServerDateGatter.h"
#include "engine/scene/DataAsset.h"

GH_DATA_ASSET(Orvo::WVRNEscape::OutGameRepository, "OutGameRepository");

namespace Orvo::WVRNEscape {

namespace {
// The getter returns a reference, so the empty fallback has to outlive the call; a local vector
// would dangle.
const std::vector<int32_t> kNoItems;
}

void OutGameRepository::Initialize(NtpServerDateGatter* dateGetter) {
    userSaveDataStore = std::make_unique<Orvo::OuteGame::OutGameUserSaveDataStore>();
    ntpServerDateGatter = dateGetter;
}

int32_t OutGameRepository::Money() const { return userSaveDataStore ? userSaveDataStore->Money() : 0; }

void OutGameRepository::SetMoney(int32_t money) {
    if (userSaveDataStore) userSaveDataStore->SetMoney(money);
}

// With no record this answers true, whereas Money falls back to 0.
bool OutGameRepository::FirstSNS() const { return userSaveDataStore ? userSaveDataStore->FirstSNS() : true; }

void OutGameRepository::SetFirstSNS(bool firstSNS) {
    if (userSaveDataStore) userSaveDataStore->SetFirstSNS(firstSNS);
}

const std::vector<int32_t>& OutGameRepository::PurchasedShopItems() const {
    return userSaveDataStore ? userSaveDataStore->PurchasedShopItems() : kNoItems;
}

void OutGameRepository::AddPurchasedShopItem(int32_t storyID) {
    if (userSaveDataStore) userSaveDataStore->AddPurchasedShopItem(storyID);
}

DateTimeEntity OutGameRepository::CurrentDate() const {
    if (!ntpServerDateGatter) return DateTimeEntity(DateTimeState::EMPTY);
    return ntpServerDateGatter->CurrentDate();
}

bool OutGameRepository::IsTrusted(const DateTimeEntity& date) {
    return date.DateTimeState == DateTimeState::CONTAINS && date.Date.year > 2000;
}

double OutGameRepository::PastGetRecoverTicketTime() const {
    return userSaveDataStore ? userSaveDataStore->PastGetRecoverTicketTime() : 0;
}

double OutGameRepository::PastWatchRewardDiamondTime() const {
    return userSaveDataStore ? userSaveDataStore->PastWatchRewardDiamondTime() : 0;
}

bool OutGameRepository::IsDayPassed(double lastGrantTime) const {
    DateTimeEntity now = CurrentDate();
    // With no trusted date or no record the answer is "not due", so a grant is put off rather than
    // given on a doubtful day.
    if (!IsTrusted(now) || !userSaveDataStore) return false;
    // Calendar days are compared, not elapsed hours: a grant at 23:50 is due again at 00:10, but
    // one at 00:10 is not due at 23:50 that same day.
    return OrvoTimeUtil::ShortDateText(timeUtil.GetLocalDataTimeFromTimeStamp(lastGrantTime)) !=
           OrvoTimeUtil::ShortDateText(now.Date);
}

bool OutGameRepository::ShowAbleRewardDiamond() const { return IsDayPassed(PastWatchRewardDiamondTime()); }

bool OutGameRepository::RecoverAbleTicket() const { return IsDayPassed(PastGetRecoverTicketTime()); }

void OutGameRepository::SetPastWatchRewardDiamondTime() {
    DateTimeEntity now = CurrentDate();
    if (!IsTrusted(now) || !userSaveDataStore) return;
    // IsDayPassed turns this stamp back into a local date through the same timeUtil, so the two
    // conversions have to stay matched.
    userSaveDataStore->SetPastWatchRewardDiamondTime(timeUtil.GetTimeStampFromDataTime(now.Date));
}

void OutGameRepository::SetPastGetRecoverTicketTime() {
    DateTimeEntity now = CurrentDate();
    if (!IsTrusted(now) || !userSaveDataStore) return;
    userSaveDataStore->SetPastGetRecoverTicketTime(timeUtil.GetTimeStampFromDataTime(now.Date));
}

}  // namespace Orvo::WVRNEscape
