/*
 * Puts a narrow quest-reading interface in front of the out-game data store. Calls are forwarded
 * to the store, and a null store yields empty lists, so callers can loop over the result without a
 * check.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/ArchitectureCore.h"
#include "outgame/controller/IOutGameDataStore.h"

namespace Orvo::WVRNEscape {

class IQuestVOsGetUseCase : public ArchitectureCore::IUseCase {
  public:
    // The vector belongs to the caller, but its elements are plain pointers to quests that the
    // caller does not own.
    virtual std::vector<const IQuestVO*> GetQuestVOs() const = 0;
    virtual std::vector<const IQuestVO*> GetUpOneQuestVOs(int questNumber) const = 0;
};

class QuestVOsGetUseCase : public IQuestVOsGetUseCase {
  public:
    explicit QuestVOsGetUseCase(const IOutGameDataStore* outGameDataStore)
        : outGameDataStore(outGameDataStore) {}
    std::vector<const IQuestVO*> GetQuestVOs() const override {
        return outGameDataStore ? outGameDataStore->QuestList() : std::vector<const IQuestVO*>{};
    }
    std::vector<const IQuestVO*> GetUpOneQuestVOs(int questNumber) const override {
        return outGameDataStore ? outGameDataStore->GetUpOneQuestList(questNumber)
                                : std::vector<const IQuestVO*>{};
    }

  private:
    // Not owned: the store must outlive this use case.
    const IOutGameDataStore* outGameDataStore;
};

// Hands out the quest use case over a given store.
class QuestGetTransmitter : public ArchitectureCore::BaseTransmitter {
  public:
    // The caller owns the returned use case and sees it through the interface; the store is passed
    // on as it is, null included.
    static std::unique_ptr<IQuestVOsGetUseCase> Create(const IOutGameDataStore* outGameDataStore) {
        return std::make_unique<QuestVOsGetUseCase>(outGameDataStore);
    }
};

}  // namespace Orvo::WVRNEscape
