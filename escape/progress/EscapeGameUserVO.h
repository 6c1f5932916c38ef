#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Fields.h"
#include "escape/progress/IEscapeGameUserVO.h"

namespace Orvo::EscapeFramework {

// The player's progress in the rooms. Operations work in memory only; the store saves.
class EscapeGameUserVO : public IEscapeGameUserVO {
  public:
    const std::vector<ItemVO>& Items() const override { return items; }
    void AddItem(const ItemVO& item) override;
    void AddItem(const std::string& itemName) override;
    void DecreaseItem(const ItemVO& item) override;
    void DecreaseItem(const std::string& itemName) override;

    const std::vector<EventFlagVO>& EventFlags() const override { return eventFlags; }
    void SetEventFlag(const EventFlagVO& flag) override;

    const std::vector<CountEventVO>& CountEvents() const override { return countEvents; }
    void IncrementEventCount(const std::string& name) override;
    void DecrementEventCount(const std::string& name) override;
    void SetDefaultEventCount(const std::string& name) override;
    void IncrementEventCount(const std::string& name, int32_t n) override;
    void DecrementEventCount(const std::string& name, int32_t n) override;
    void SetEventCount(const std::string& name, int32_t n) override;
    int32_t GetCountEventValue(const std::string& name) override;

    void AddCountEvent(const std::string& name) override;
    void AddUserOrderEvent(const std::string& orderEventName, const std::string& orderEventKey) override;
    const UserOrderEvent* GetUserOrderEvent(const std::string& name) const override;
    void ResetResetOrderEvent(const std::string& name) override;
    const std::vector<std::string>& TransitionScenes() const override { return transitionScenes; }
    void AddTransitionScene(const std::string& name) override;
    std::string ToJson() const override;
    // The stored text (the same as ToJson) written into `out`, which keeps its capacity from save
    // to save. False, with `out` unspecified, when a name is not UTF-8 (ToJson then refuses it).
    bool WriteJson(std::string& out) const;

    // First entry of that name, or nullptr (shared by the store's reads).
    const EventFlagVO* FindEventFlag(const std::string& name) const;
    const CountEventVO* FindCountEvent(const std::string& name) const;
    bool HoldsItem(const std::string& name) const;

    static void Fields(gh::FieldSet<EscapeGameUserVO>& f) {
        f("items", &EscapeGameUserVO::items);
        f("eventFlags", &EscapeGameUserVO::eventFlags);
        f("countEvents", &EscapeGameUserVO::countEvents);
        f("userOrderEvents", &EscapeGameUserVO::userOrderEvents);
        f("transitionScenes", &EscapeGameUserVO::transitionScenes);
    }

  private:
    CountEventVO* FindCount(const std::string& name);
    void AppendCount(CountEventVO count);

    // Lookups by name, kept in step with the lists below (which stay the stored form): the first
    // entry of each flag and counter name, and how many of each item are held. Built on first use,
    // so a record filled from its stored text gets one too; its sizes tell whether it still fits.
    struct NameIndex {
        bool built = false;
        size_t items = 0, flags = 0, counts = 0;
        std::unordered_map<std::string, size_t> flagAt, countAt, held;
    };
    const NameIndex& Index() const;
    mutable NameIndex index;

    std::vector<ItemVO> items;
    std::vector<EventFlagVO> eventFlags;
    std::vector<CountEventVO> countEvents;
    std::vector<UserOrderEvent> userOrderEvents;
    std::vector<std::string> transitionScenes;
};

}  // namespace Orvo::EscapeFramework
