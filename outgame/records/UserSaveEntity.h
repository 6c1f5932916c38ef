/*
 * Holds one player's out-game progress in memory as plain values. Setters assign without checking
 * or saving, so a change lasts only once a caller has stored the text from ToJson. Fields ties
 * each member to its JSON key, and a default-constructed object carries the starting values:
 * chapter 1, section -1, highest chapter 0 and ten tickets.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/OutGameBase.h"
#include "engine/object/Fields.h"

namespace WVRNEscapeOut::Entity {

// The escape-out record: quests reached, the age answer, tickets and what was bought. The
// stored JSON keeps the fields' order.
class UserSaveEntity : public BaseEntity {
  public:
    int32_t CurrentChapter() const { return currentChapter; }
    int32_t CurrentSection() const { return currentSection; }
    int32_t HighestChapter() const { return highestChapter; }
    const std::string& UserAge() const { return userAge; }
    int32_t TicketCount() const { return ticketCount; }
    double PastRecoverTicketTime() const { return pastRecoverTicketTime; }
    int32_t PurchasedMoneyAmount() const { return purchasedMoneyAmount; }

    void SetCurrentChapter(int32_t chapter) { currentChapter = chapter; }
    void SetCurrentSection(int32_t section) { currentSection = section; }
    // The parameter hides the member of the same name, so without this-> the line would assign the
    // parameter to itself.
    void SetintHighestChapter(int32_t highestChapter) { this->highestChapter = highestChapter; }
    void SetUserAge(std::string age) { userAge = std::move(age); }
    void SetTicketCount(int32_t ticketCount) { this->ticketCount = ticketCount; }
    void SetPastRecoverTicketTime(double time) { pastRecoverTicketTime = time; }
    // Adds to a running total where the setters overwrite: 120 and then 480 leave 600. Calling it
    // twice for one purchase counts that purchase twice.
    void AddPurchasedMoney(int32_t money) { purchasedMoneyAmount += money; }

    std::string ToJson() const;

    // Compares all seven stored values, the time exactly. A field added to the record belongs here
    // and in Fields.
    bool operator==(const UserSaveEntity& o) const {
        return currentChapter == o.currentChapter && currentSection == o.currentSection &&
               highestChapter == o.highestChapter && userAge == o.userAge && ticketCount == o.ticketCount &&
               pastRecoverTicketTime == o.pastRecoverTicketTime &&
               purchasedMoneyAmount == o.purchasedMoneyAmount;
    }

    // The strings are the keys in the stored text. Renaming one cuts off the values already saved
    // under the old key.
    static void Fields(gh::FieldSet<UserSaveEntity>& f) {
        f("currentChapter", &UserSaveEntity::currentChapter);
        f("currentSection", &UserSaveEntity::currentSection);
        f("highestChapter", &UserSaveEntity::highestChapter);
        f("userAge", &UserSaveEntity::userAge);
        f("ticketCount", &UserSaveEntity::ticketCount);
        f("pastRecoverTicketTime", &UserSaveEntity::pastRecoverTicketTime);
        f("purchasedMoneyAmount", &UserSaveEntity::purchasedMoneyAmount);
    }

  private:
    int32_t currentChapter = 1;
    int32_t currentSection = -1;
    int32_t highestChapter = 0;
    std::string userAge;
    int32_t ticketCount = 10;
    double pastRecoverTicketTime = 0;
    int32_t purchasedMoneyAmount = 0;
};

}  // namespace WVRNEscapeOut::Entity
