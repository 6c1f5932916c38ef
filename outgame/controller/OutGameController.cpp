/*
 * Answers the out-game screens by joining the saved record, the adverts, the purchase listener and
 * the ticket controller. Awake hands the date source to the repository, whose current date the
 * daily rewards check before they are given. Start subscribes to scene loads so that each macro
 * story controller found can send its action tags back here, and OnDestroy ends that subscription.
 * When the repository or the purchase listener is absent, queries give empty, zero or false
 * answers, and changes are skipped.
 */
#include "outgame/controller/OutGameController.h"

#include "data/time/NtpServerDateGatter.h"
#include "engine/core/Log.h"
#include "engine/io/Network.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/rx/Subject.h"
#include "macro_story/runner/ADVGameController.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/quests/QuestVOsGetUseCase.h"

GH_COMPONENT(Orvo::OuteGame::OutGameController, "OutGameController");

namespace Orvo::OuteGame {

namespace {
// Has static lifetime because ShopItemVOs returns a reference, which must stay valid after the
// call.
const std::vector<WVRNEscape::ShopItemVO> kNoRows;

// What screens subscribe to when the controller has no purchase listener: nothing ever comes.
template <class T>
gh::rx::Observable<T> Silent() {
    // One subject per type, shared by all callers and never emitted to.
    static gh::rx::Subject<T> never;
    return never.AsObservable();
}
}  // namespace

void OutGameController::Awake() {
    if (repository) repository->Initialize(ntpServerDateGatter.get());
}

void OutGameController::Start() {
    // The callbacks hold a Ref instead of a bare this, so they can tell when the controller is
    // gone.
    gh::Ref<OutGameController> self = this;
    sceneLoaded = gh::SceneManager::sceneLoaded().Connect([self](gh::Scene*, gh::LoadSceneMode) {
        if (!self) return;
        for (auto* story : gh::FindAll<Orvo::ADVGame::ADVGameController>())
            story->SetTagAction([self](const std::string& value) {
                // Tested again because a story screen can keep this callback after the controller
                // is destroyed; OnDestroy only disconnects the scene signal.
                if (self) self->ADVTagAction(value);
            });
    });
}

void OutGameController::OnDestroy() { sceneLoaded.Disconnect(); }

int32_t OutGameController::CurrentMoney() const { return repository ? repository->Money() : 0; }

void OutGameController::AddMoney(int32_t addMoney) {
    // The amount is added as given, so a negative one lowers the balance.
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
    // One is added so that the next quest to play is included: with quest 3 as the highest
    // cleared, quests up to 4 are requested.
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
    // The claim is recorded before the count is looked at, so it is used up even if the tickets
    // are already full. This method does not ask whether the top-up is due; callers check
    // RecoverAbleTicket first.
    repository->SetPastGetRecoverTicketTime();
    const int before = tickets->GetTicketCount();
    // Fills up to the cap instead of adding to the count: 2 tickets report (2, 5), while 7 stay
    // untouched and report (7, 7). On the early return above, the callback is not called at all.
    if (before < RECOVER_TICKET_MAX_COUNT) tickets->SetTicketCount(RECOVER_TICKET_MAX_COUNT);
    if (resultCallback) resultCallback(before, tickets->GetTicketCount());
}

std::vector<gh::Product> OutGameController::StoreProducts() const {
    return orvoIAPStoreListener ? orvoIAPStoreListener->StoreProducts() : std::vector<gh::Product>{};
}

bool OutGameController::IsIAPInitialized() const {
    return orvoIAPStoreListener && orvoIAPStoreListener->IsInitialized();
}

bool OutGameController::IsMoneyItem(const gh::Product& product) const {
    return orvoIAPStoreListener && orvoIAPStoreListener->IsMoneyItem(product);
}

void OutGameController::PurchaseItem(const std::string& productID) {
    if (orvoIAPStoreListener)
        orvoIAPStoreListener->Purchase(productID);
    else
        gh::Log::Error("Purchasing is not initialized");
}

gh::rx::Observable<gh::Product> OutGameController::PurchasedProduct() const {
    // Subscribers get a valid stream in either case, so screens need no check for a missing
    // listener.
    return orvoIAPStoreListener ? orvoIAPStoreListener->PurchasedProduct() : Silent<gh::Product>();
}

gh::rx::Observable<gh::rx::Unit> OutGameController::PurchasedError() const {
    return orvoIAPStoreListener ? orvoIAPStoreListener->PurchasedError() : Silent<gh::rx::Unit>();
}

void OutGameController::RestoreButtonClick() {
    if (orvoIAPStoreListener) orvoIAPStoreListener->RestoreButtonClick();
}

bool OutGameController::GrantPurchase(const gh::Product& product) {
    return orvoIAPStoreListener && orvoIAPStoreListener->GrantPurchase(product);
}

void OutGameController::ADVTagAction(const std::string& value) {
    // Compared with the name registered in ActionTag.h, which must stay equal to the word the
    // stories use; other words are ignored.
    if (value == gh::EnumName(ActionTag::cm)) gh::Log::Info("ShowCM");
}

bool OutGameController::ShowAbleReward() const {
    return adModules && adModules->RewardAdsReady() && gh::Network::IsReachable();
}

bool OutGameController::ShowAbleRewardDiamond() const {
    return ShowAbleReward() && repository && repository->ShowAbleRewardDiamond() &&
           gh::Network::IsReachable();
}

bool OutGameController::RewardWaitsForConnection() const {
    // A missing repository counts as waiting too, since there is then no date to judge by.
    return !gh::Network::IsReachable() || !repository ||
           !WVRNEscape::OutGameRepository::IsTrusted(repository->CurrentDate());
}

void OutGameController::ShowOneDayRewardDiamond(std::function<void()> playFinish) {
    // The grant needs a day to remember it by; without a trusted date it would repeat at will.
    if (!repository || !WVRNEscape::OutGameRepository::IsTrusted(repository->CurrentDate())) return;
    // The callback runs before the claim is recorded and the diamond added, so a balance read
    // inside it is still the old one: 4 in the callback, 5 after this method. Whether the reward
    // is due is not tested here; ShowAbleRewardDiamond answers that.
    if (playFinish) playFinish();
    repository->SetPastWatchRewardDiamondTime();
    AddMoney(1);
}

const std::vector<WVRNEscape::ShopItemVO>& OutGameController::ShopItemVOs() const {
    const WVRNEscape::OutGameDataStore* data = repository ? repository->OutGameData() : nullptr;
    return data ? data->ShopItemVOs() : kNoRows;
}

}  // namespace Orvo::OuteGame
