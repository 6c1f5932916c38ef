/*
 * Declares the store for the escape-out player record: tickets, chapter progress, age and purchase
 * total. Reads go straight to the entity in memory, while writes pass through setters that also
 * save.
 */
#pragma once
#include <string>

#include "core/OutGameBase.h"
#include "outgame/records/UserSaveEntity.h"

namespace WVRNEscapeOut::DataStore {

// Loads the escape-out record once and writes it whole at every change.
class EscapeUserSaveDataStore : public BaseDataStore {
  public:
    // The record is loaded and saved under this key; changing it would leave existing saves
    // unread.
    static constexpr const char* SAVE_DATA_KEY = "EscapeUserSaveDataStoreKey";
    static constexpr const char* NOT_INITIALIZED_MESSAGE = "DataStoreが初期化されていません。";

    void Initialize();
    // Both throw std::logic_error with NOT_INITIALIZED_MESSAGE before Initialize.
    void Load();
    void Save();

    // Returns the same value as GetUserAge. The getters do not check for initialization: before
    // Initialize they read a default-constructed record.
    const std::string& UseAge() const { return userSaveEntity.UserAge(); }
    const std::string& GetUserAge() const { return userSaveEntity.UserAge(); }
    int32_t CurrentChapter() const { return userSaveEntity.CurrentChapter(); }
    int32_t CurrentSection() const { return userSaveEntity.CurrentSection(); }
    int32_t HighestChapter() const { return userSaveEntity.HighestChapter(); }
    int32_t TicketCount() const { return userSaveEntity.TicketCount(); }
    double PastRecoverTicketTime() const { return userSaveEntity.PastRecoverTicketTime(); }
    int32_t PurchasedMoneyAmount() const { return userSaveEntity.PurchasedMoneyAmount(); }

    void SetTicketCount(int32_t ticketCount);
    void SetPastRecoverTicketTime(double time);
    void AddPurchasedMoney(int32_t money);
    void SetintHighestChapter(int32_t highestChapter);
    void SetUserAge(std::string age);
    void SetCurrentChapter(int32_t chapter);
    void SetCurrentSection(int32_t section);

    // A read-only reference to the live record, so later setter calls show through it. The type
    // needs its Entity:: prefix because this method has the same name.
    const Entity::UserSaveEntity& UserSaveEntity() const { return userSaveEntity; }

  private:
    void RequireInitialized() const;

    Entity::UserSaveEntity userSaveEntity;
    bool isInitialized = false;
};

}  // namespace WVRNEscapeOut::DataStore
