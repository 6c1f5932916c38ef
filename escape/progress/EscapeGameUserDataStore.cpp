/*
 * Keeps the progress record in memory and in the preference store. The constructor loads or
 * creates `userVO`, so the other methods use it without a null check. A changing method edits the
 * record first and then calls SaveUserData, which writes the whole record again, not just the
 * change. Queries are answered from memory and do not go back to the stored text.
 */
#include "escape/progress/EscapeGameUserDataStore.h"

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/io/DamagedRecords.h"
#include "engine/io/Prefs.h"
#include "engine/object/JsonRecord.h"

namespace Orvo::EscapeFramework {

EscapeGameUserDataStore::EscapeGameUserDataStore() { SetUserData(); }

// Gives nullopt both when nothing is stored and when the text cannot be read; SetUserData treats
// the two alike and starts an empty record.
std::optional<EscapeGameUserVO> EscapeGameUserDataStore::LoadUserData() {
    std::string text = gh::Prefs::GetString(SAVE_KEY, "");
    if (text.empty()) return std::nullopt;
    EscapeGameUserVO record;
    try {
        // Keys absent from the text keep their start values.
        gh::JsonRecord::FromJson(text, record, SAVE_KEY);
    } catch (const std::exception& e) {  // whatever is wrong with the text, it is kept
        // Keep the unreadable text for inspection; a fresh record then replaces it under SAVE_KEY.
        std::string keptAs = gh::DamagedRecords::Keep(SAVE_KEY, text);
        gh::Log::Error("The saved progress could not be read and was kept under \"" + keptAs +
                       "\": " + e.what());
        return std::nullopt;
    }
    return record;
}

void EscapeGameUserDataStore::SetUserData() {
    if (auto loaded = LoadUserData()) {
        userVO = std::make_unique<EscapeGameUserVO>(std::move(*loaded));
        return;
    }
    userVO = std::make_unique<EscapeGameUserVO>();
    // Saving at once puts the empty record under SAVE_KEY, replacing a text that could not be
    // read. A record that loaded well is not written back.
    SaveUserData();
}

void EscapeGameUserDataStore::SaveUserData() {
    // If ToJson throws, SetString is not reached and the stored record stays as last saved.
    if (!userVO->WriteJson(text)) text = userVO->ToJson();
    gh::Prefs::SetString(SAVE_KEY, text);
    gh::Prefs::Save();
}

void EscapeGameUserDataStore::AddItem(const ItemVO& item) {
    userVO->AddItem(item);
    SaveUserData();
}

void EscapeGameUserDataStore::AddItem(const std::string& itemName) {
    userVO->AddItem(itemName);
    SaveUserData();
}

void EscapeGameUserDataStore::DecreaseItem(const ItemVO& item) {
    userVO->DecreaseItem(item);
    SaveUserData();
}

void EscapeGameUserDataStore::DecreaseItem(const std::string& itemName) {
    userVO->DecreaseItem(itemName);
    SaveUserData();
}

void EscapeGameUserDataStore::SetEventFlag(const EventFlagVO& flag) {
    userVO->SetEventFlag(flag);
    SaveUserData();
}

void EscapeGameUserDataStore::IncrementEventCount(const std::string& name) {
    // An unknown name is added at 0 first, so its first increment gives 1.
    if (!userVO->FindCountEvent(name)) userVO->AddCountEvent(name);
    userVO->IncrementEventCount(name);
    SaveUserData();
}

void EscapeGameUserDataStore::DecrementEventCount(const std::string& name) {
    // In the same way the first decrement of an unknown name gives -1; counts may go below zero.
    if (!userVO->FindCountEvent(name)) userVO->AddCountEvent(name);
    userVO->DecrementEventCount(name);
    SaveUserData();
}

// An unknown name stays unknown: the record resets existing counters only.
void EscapeGameUserDataStore::SetDefaultEventCount(const std::string& name) {
    userVO->SetDefaultEventCount(name);
    SaveUserData();
}

void EscapeGameUserDataStore::IncrementEventCount(const std::string& name, int32_t n) {
    userVO->IncrementEventCount(name, n);
    SaveUserData();
}

void EscapeGameUserDataStore::DecrementEventCount(const std::string& name, int32_t n) {
    userVO->DecrementEventCount(name, n);
    SaveUserData();
}

void EscapeGameUserDataStore::SetEventCount(const std::string& name, int32_t n) {
    userVO->SetEventCount(name, n);
    SaveUserData();
}

// Not const, because asking for an unknown name adds a counter at 0 to the record. Nothing is
// saved here, so that counter is stored with the next save.
int32_t EscapeGameUserDataStore::GetCountEventValue(const std::string& name) {
    return userVO->GetCountEventValue(name);
}

bool EscapeGameUserDataStore::GetEventFlagValue(const IEventFlagVO& flag) const {
    return GetEventFlagValue(flag.EventType());
}

bool EscapeGameUserDataStore::GetEventFlagValue(const std::string& name) const {
    const EventFlagVO* f = userVO->FindEventFlag(name);
    // A flag that was never set reads as off.
    return f && f->IsOn();
}

bool EscapeGameUserDataStore::InPossessionItem(const ItemVO& item) const {
    return InPossessionItem(item.ItemName());
}

bool EscapeGameUserDataStore::InPossessionItem(const std::string& itemName) const {
    return userVO->HoldsItem(itemName);
}

void EscapeGameUserDataStore::AddUserOrderEvent(const std::string& orderEventName,
                                                const std::string& orderEventKey) {
    userVO->AddUserOrderEvent(orderEventName, orderEventKey);
    SaveUserData();
}

// The pointer leads into the record and is null for an unknown name. Adding or resetting order
// events, or clearing the data, can invalidate it, so it should not be kept.
const UserOrderEvent* EscapeGameUserDataStore::GetUserOrderEvent(const std::string& name) const {
    return userVO->GetUserOrderEvent(name);
}

void EscapeGameUserDataStore::ResetOrderEvent(const std::string& name) {
    userVO->ResetResetOrderEvent(name);
    SaveUserData();
}

void EscapeGameUserDataStore::ClearUserData() {
    // The key must go before SetUserData, which would otherwise load the old record again.
    // SetUserData also replaces the record object, so references taken from it earlier no longer
    // hold.
    gh::Prefs::DeleteKey(SAVE_KEY);
    SetUserData();
    SaveUserData();
}

// The record ignores a scene it already has, so repeated visits do not lengthen the list.
void EscapeGameUserDataStore::AddTransitionScene(const std::string& name) {
    userVO->AddTransitionScene(name);
    SaveUserData();
}

}  // namespace Orvo::EscapeFramework
