#pragma once
#include <vector>

#include "outgame/quests/IQuestVO.h"

namespace Orvo::WVRNEscape {

class IOutGameDataStore {
  public:
    virtual ~IOutGameDataStore() = default;
    // All quests by ascending ID (ties keep sheet order).
    virtual std::vector<const IQuestVO*> QuestList() const = 0;
    // The quests with an ID up to `questNumber`; when none is, the lowest-numbered quest alone.
    virtual std::vector<const IQuestVO*> GetUpOneQuestList(int questNumber) const = 0;
};

}  // namespace Orvo::WVRNEscape
