#pragma once
#include "core/OutGameBase.h"
#include "data/time/NtpServerDateGatter.h"
#include "data/time/OrvoTimeUtil.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "outgame/controller/EscapeOutInterfaces.h"

namespace WVRNEscapeOut {

// The escape-out logic on the lasting controller object: quests reached, the age answer, and
// tickets, which come back one per day of waiting while below the cap.
class EscapeOutController : public BaseController, public IEscapeOutController {
  public:
    static constexpr int32_t MAX_RECOVER_TICKET_COUNT = 5;
    static constexpr double RECOVER_MINUTES = 1440;
    static constexpr double RECOVER_TICK_MILLISECONDS = 1000;
    static constexpr const char* AGE_SCENE = "12_AgeCirtification";
    static constexpr const char* SHOP_SCENE = "13_Buy";

    gh::Ref<NtpServerDateGatter> ntpServerDateGatter;

    void Start() override;

    void UpDateHomeCharacter() override;
    void SetSelectedChapterID(int32_t id) override;
    int32_t GetSelectedChapterID() const override;
    void SetUserAge(const std::string& age) override;
    std::string GetUserAge() const override;
    void GotoShop() override;
    void SetintHighestChapterID(int32_t highestChapter) override;
    int32_t GetHighestChapterID() const override;
    bool UnAchievdQuest() const override;
    void SetTicketCount(int32_t ticketCount) override;
    int32_t GetTicketCount() const override;
    void AddPurchasedMoney(int32_t money) override;
    int32_t GetPurchasedMoneyAmount() const override;

    // One step of the timed recovery; runs every second from Start.
    void RecoverTicketTick();

    static void Fields(gh::FieldSet<EscapeOutController>& f) {
        f("ntpServerDateGatter", &EscapeOutController::ntpServerDateGatter);
    }

  private:
    static gh::Task<void> RecoverTickets(gh::Ref<EscapeOutController> self);
    OrvoTimeUtil timeUtil;
};

}  // namespace WVRNEscapeOut
