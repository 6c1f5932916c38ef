/*
 * Keeps the escape-out record in memory and in storage together. Initialize must come first; after
 * that, a setter changes the entity and then calls Save, which writes the whole record as JSON
 * under one key.
 */
#include "outgame/records/EscapeUserSaveDataStore.h"

#include <stdexcept>

#include "outgame/records/SaveRecordText.h"

namespace WVRNEscapeOut::DataStore {

void EscapeUserSaveDataStore::Initialize() {
    // Set before Load, because Load itself throws while the flag is false.
    isInitialized = true;
    Load();
}

void EscapeUserSaveDataStore::RequireInitialized() const {
    if (!isInitialized) throw std::logic_error(NOT_INITIALIZED_MESSAGE);
}

void EscapeUserSaveDataStore::Load() {
    RequireInitialized();
    // Replaces the record in memory with what the storage helper returns for the key.
    userSaveEntity = SaveRecordText::Load<Entity::UserSaveEntity>(SAVE_DATA_KEY);
}

void EscapeUserSaveDataStore::Save() {
    RequireInitialized();
    SaveRecordText::Save(SAVE_DATA_KEY, userSaveEntity.ToJson());
}

// Like the other setters, it ends in Save, so a call before Initialize throws.
void EscapeUserSaveDataStore::SetTicketCount(int32_t ticketCount) {
    userSaveEntity.SetTicketCount(ticketCount);
    Save();
}

void EscapeUserSaveDataStore::SetPastRecoverTicketTime(double time) {
    userSaveEntity.SetPastRecoverTicketTime(time);
    Save();
}

// Hands an amount to add to the entity, where the other setters hand over a new value.
void EscapeUserSaveDataStore::AddPurchasedMoney(int32_t money) {
    userSaveEntity.AddPurchasedMoney(money);
    Save();
}

void EscapeUserSaveDataStore::SetintHighestChapter(int32_t highestChapter) {
    userSaveEntity.SetintHighestChapter(highestChapter);
    Save();
}

void EscapeUserSaveDataStore::SetUserAge(std::string age) {
    userSaveEntity.SetUserAge(std::move(age));
    Save();
}

void EscapeUserSaveDataStore::SetCurrentChapter(int32_t chapter) {
    userSaveEntity.SetCurrentChapter(chapter);
    Save();
}

void EscapeUserSaveDataStore::SetCurrentSection(int32_t section) {
    userSaveEntity.SetCurrentSection(section);
    Save();
}

}  // namespace WVRNEscapeOut::DataStore
