#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "escape/progress/EscapeGameUserVO.h"
#include "escape/progress/IEscapeGameUserDataStore.h"

namespace Orvo::EscapeFramework {

// Owns the progress record and writes it whole to the preference store, flushed to disk, after
// every change, so the record on disk is never more than one operation behind.
class EscapeGameUserDataStore : public IEscapeGameUserDataStore {
  public:
    static constexpr const char* SAVE_KEY = "EscapeGameSaveData";
    // A stored text that could not be read is kept rather than overwritten, under a key that
    // starts with this and ends with the time it was found.
    static constexpr const char* DAMAGED_KEY = "EscapeGameSaveData.damaged-";

    // Loads the saved record, or creates and saves an empty one.
    EscapeGameUserDataStore();

    EscapeGameUserVO& UserVO() { return *userVO; }

    const std::vector<ItemVO>& Items() const override { return userVO->Items(); }
    void AddItem(const ItemVO& item) override;
    void AddItem(const std::string& itemName) override;
    void DecreaseItem(const ItemVO& item) override;
    void DecreaseItem(const std::string& itemName) override;

    const std::vector<EventFlagVO>& EventFlags() const override { return userVO->EventFlags(); }
    void SetEventFlag(const EventFlagVO& flag) override;

    const std::vector<CountEventVO>& CountEvents() const override { return userVO->CountEvents(); }
    void IncrementEventCount(const std::string& name) override;
    void DecrementEventCount(const std::string& name) override;
    void SetDefaultEventCount(const std::string& name) override;
    void IncrementEventCount(const std::string& name, int32_t n) override;
    void DecrementEventCount(const std::string& name, int32_t n) override;
    void SetEventCount(const std::string& name, int32_t n) override;
    int32_t GetCountEventValue(const std::string& name) override;

    bool GetEventFlagValue(const IEventFlagVO& flag) const override;
    bool GetEventFlagValue(const std::string& name) const override;
    bool InPossessionItem(const ItemVO& item) const override;
    bool InPossessionItem(const std::string& itemName) const override;
    void AddUserOrderEvent(const std::string& orderEventName, const std::string& orderEventKey) override;
    const UserOrderEvent* GetUserOrderEvent(const std::string& name) const override;
    void ResetOrderEvent(const std::string& name) override;
    void ClearUserData() override;
    const std::vector<std::string>& TransitionScenes() const override { return userVO->TransitionScenes(); }
    void AddTransitionScene(const std::string& name) override;

  private:
    std::optional<EscapeGameUserVO> LoadUserData();
    void SetUserData();
    void SaveUserData();

    std::unique_ptr<EscapeGameUserVO> userVO;
    std::string text;  // the record's stored text, its buffer reused by every save
};

}  // namespace Orvo::EscapeFramework
