/*
 * Gives tickets back over time and offers the escape-out record's other values to the screens.
 * Start launches a coroutine that calls RecoverTicketTick once per tick, and that step reads and
 * writes the ticket count and its base time through the repository. The remaining methods go
 * straight to the repository through Required, which throws when there is none, whereas the
 * recovery tick and UpDateHomeCharacter quietly do nothing if what they need is absent.
 */
#include "outgame/controller/EscapeOutController.h"

#include "data/time/NtpServerDateGatter.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "outgame/controller/OutGameRepository.h"
#include "story/ui/SceneLoaderWithTween.h"

namespace WVRNEscapeOut {

namespace {
// Without its repository the controller has nothing to read or change.
IEscapeOutRepository& Required(IEscapeOutRepository* repository) {
    // Thrown rather than answered with a default, so a missing repository cannot pass for a record
    // with zero tickets or no age.
    if (!repository) throw std::logic_error("EscapeOutController: no EscapeOutRepository is loaded");
    return *repository;
}
}  // namespace

void EscapeOutController::Start() { StartCoroutine(RecoverTickets(this)); }

void EscapeOutController::UpDateHomeCharacter() {
    // The new comment is not returned here; views receive it through the streams that
    // EscapeOutPresenter exposes.
    if (IEscapeOutTransmitter* transmitter = Transmitter())
        transmitter->HomeCharacterCommentGet().UpdateCharcterComment();
}

gh::Task<void> EscapeOutController::RecoverTickets(gh::Ref<EscapeOutController> self) {
    while (self) {
        co_await gh::Delay(RECOVER_TICK_MILLISECONDS);
        // The controller may have been destroyed during the delay, so the reference is tested
        // again before it is used.
        if (!self) co_return;
        self->RecoverTicketTick();
    }
}

void EscapeOutController::RecoverTicketTick() {
    IEscapeOutRepository* repository = Repository();
    if (!ntpServerDateGatter || !repository) return;
    DateTimeEntity now = ntpServerDateGatter->CurrentDate();
    // No network or not yet synchronised: nothing of such a date may reach the record.
    if (!Orvo::WVRNEscape::OutGameRepository::IsTrusted(now)) return;
    const double current = timeUtil.GetTimeStampFromDataTime(now.Date);
    const double base = repository->PastRecoverTicketTime();
    const double interval = timeUtil.MinToSeconds(RECOVER_MINUTES);
    const int32_t tickets = repository->TicketCount();
    // The base time moves on by one whole interval, not to the current time, so waiting beyond it
    // still counts. With 3 tickets, base 0 and current 200000 seconds, one tick gives 4 tickets
    // and base 86400, the next gives 5 and base 172800. A long absence is thus paid back one
    // ticket per tick.
    if (tickets < MAX_RECOVER_TICKET_COUNT) {
        if (current > base + interval) {
            repository->SetTicketCount(tickets + 1);
            repository->SetPastRecoverTicketTime(base + interval);
        }
        return;
    }
    // At or above the cap the base follows the clock, so a full day's wait starts only when the
    // count drops below 5.
    repository->SetPastRecoverTicketTime(current);
}

void EscapeOutController::SetSelectedChapterID(int32_t id) { Required(Repository()).SetCurrentChapter(id); }
int32_t EscapeOutController::GetSelectedChapterID() const {
    return Required(Repository()).CurrentChapterID();
}
void EscapeOutController::SetUserAge(const std::string& age) { Required(Repository()).SetUserAge(age); }
std::string EscapeOutController::GetUserAge() const { return Required(Repository()).GetUserAge(); }

void EscapeOutController::GotoShop() {
    // An empty stored answer leads to the age scene first; any other text opens the shop directly.
    const bool answered = !Required(Repository()).UseAge().empty();
    SceneLoaderWithTween::LoadScene(answered ? SHOP_SCENE : AGE_SCENE, SceneLoadTweenType::CenterScale);
}

void EscapeOutController::SetintHighestChapterID(int32_t highestChapter) {
    Required(Repository()).SetintHighestChapter(highestChapter);
}
int32_t EscapeOutController::GetHighestChapterID() const { return Required(Repository()).HighestChapter(); }
bool EscapeOutController::UnAchievdQuest() const { return Required(Repository()).HighestChapter() <= 0; }
void EscapeOutController::SetTicketCount(int32_t ticketCount) {
    Required(Repository()).SetTicketCount(ticketCount);
}
int32_t EscapeOutController::GetTicketCount() const { return Required(Repository()).TicketCount(); }
void EscapeOutController::AddPurchasedMoney(int32_t money) {
    Required(Repository()).AddPurchasedMoney(money);
}
int32_t EscapeOutController::GetPurchasedMoneyAmount() const {
    return Required(Repository()).PurchasedMoneyAmount();
}

}  // namespace WVRNEscapeOut
