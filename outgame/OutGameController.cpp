/*
 * Answers the screens' questions about money, purchases, quests and daily rewards by passing them
 * to the repository. Awake hands the repository its clock first, since both daily rewards test the
 * repository's date before granting anything. Without a repository, money, purchase and flag reads
 * return zero, an empty list or false, and writes do nothing. The ticket top-up reaches another
 * controller, because the tickets are not kept here.
 */
#include "outgame/OutGameController.h"

#include "data/NtpServerDateGatter.h"
#include "engine/io/Network.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "outgame/EscapeOutController.h"
#include "outgame/QuestVOsGetUseCase.h"

GH_COMPONENT(Orvo::OuteGame::OutGameController, "OutGameController");

namespace Orvo::OuteGame {

namespace {
// Lives as long as the program, so ShopItemVOs can return a reference to it when there is no data.
const std::vector<WVRNEscape::ShopItemVO> kNoRows;
}

void OutGameController::Awake() {
    if (repository) repository->Initialize(ntpServerDateGatter.get());
}

int32_t OutGameController::CurrentMoney() const { return repository ? repository->Money() : 0; }

void OutGameController::AddMoney(int32_t addMoney) {
    // Reads the balance and writes back the sum, so 3 with 2 added stores 5.
    if (repository) repository->SetMoney(repository->Money() + addMoney);
}

const std::vector<int32_t>& OutGameController::PurchasedShopItems() const {
    static const std::vector<int32_t> none;
    return repository ? repository->PurchasedShopItems() : none;
}

void OutGameController::AddPurchasedShopItem(int32_t storyID) {
    if (repository) repository->AddPurchasedShopItem(storyID);
}

bool OutGameController::FirstSNS() const { return repository ? repository->FirstSNS() : false; }

void OutGameController::SetFirstSNS(bool firstSNS) {
    if (repository) repository->SetFirstSNS(firstSNS);
}

std::vector<const WVRNEscape::IQuestVO*> OutGameController::GetQuestVOs() const {
    return WVRNEscape::QuestGetTransmitter::Create(repository ? repository->DataStore() : nullptr)
        ->GetQuestVOs();
}

std::vector<const WVRNEscape::IQuestVO*> OutGameController::GetUpOneQuestVOs(int questNumber) const {
    return WVRNEscape::QuestGetTransmitter::Create(repository ? repository->DataStore() : nullptr)
        ->GetUpOneQuestVOs(questNumber + 1);
}

bool OutGameController::RecoverAbleTicket() const {
    return repository && repository->RecoverAbleTicket() && gh::Network::IsReachable();
}

void OutGameController::RecoverOneDayTicket(std::function<void(int, int)> resultCallback) {
    auto* tickets = gh::FindFirst<WVRNEscapeOut::EscapeOutController>();
    // Without a trusted date the top-up is not due, and giving it would leave no day to check.
    if (!repository || !tickets || !WVRNEscape::OutGameRepository::IsTrusted(repository->CurrentDate()))
        return;
    // Marked after the checks, so a call that cannot go through does not use up the day, and
    // before the count, so a player already at the cap uses it up too.
    repository->SetPastGetRecoverTicketTime();
    const int before = tickets->GetTicketCount();
    // Raises but does not lower: 2 becomes 5 and reports (2, 5), while 7 stays and reports (7, 7).
    if (before < RECOVER_TICKET_MAX_COUNT) tickets->SetTicketCount(RECOVER_TICKET_MAX_COUNT);
    if (resultCallback) resultCallback(before, tickets->GetTicketCount());
}

bool OutGameController::ShowAbleReward() const {
    return adModules && adModules->RewardAdsReady() && gh::Network::IsReachable();
}

bool OutGameController::ShowAbleRewardDiamond() const {
    return ShowAbleReward() && repository && repository->ShowAbleRewardDiamond() &&
           gh::Network::IsReachable();
}

void OutGameController::ShowOneDayRewardDiamond(std::function<void()> playFinish) {
    // The grant needs a day to remember it by; without a trusted date it would repeat at will.
    if (!repository || !WVRNEscape::OutGameRepository::IsTrusted(repository->CurrentDate())) return;
    // Runs before the diamond is added, so a callback that reads the balance sees the old amount.
    if (playFinish) playFinish();
    repository->SetPastWatchRewardDiamondTime();
    AddMoney(1);
}

const std::vector<WVRNEscape::ShopItemVO>& OutGameController::ShopItemVOs() const {
    const WVRNEscape::OutGameDataStore* data = repository ? repository->OutGameData() : nullptr;
    return data ? data->ShopItemVOs() : kNoRows;
}

}  // namespace Orvo::OuteGame
