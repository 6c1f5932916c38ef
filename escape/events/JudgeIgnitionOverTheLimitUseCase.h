/*
 * Declares a check in two levels: for each restriction kind, a method taking a list applies the
 * method taking a single entry. The answer depends on the progress and selection at the moment of
 * the call, so it is not cached and may differ next time.
 */
#pragma once
#include <memory>
#include <vector>

#include "escape/events/AEvent.h"
#include "escape/events/IJudgeIgnitionOverTheLimitUseCase.h"
#include "escape/items/IItemSelectUseCase.h"
#include "escape/progress/IEscapeGameUserDataStore.h"

namespace Orvo::EscapeFramework {

// Judges an event's four restriction kinds against the progress and the selected item.
class JudgeIgnitionOverTheLimitUseCase : public IJudgeIgnitionOverTheLimitUseCase {
  public:
    // Text of the ContentError thrown when an entry's comparison form is not a known enumerator.
    static constexpr const char* UNEXPECTED_FORM = "想定されない形式です";

    JudgeIgnitionOverTheLimitUseCase(std::shared_ptr<IEscapeGameUserDataStore> store,
                                     std::shared_ptr<IItemSelectUseCase> itemSelectUseCase);

    // Not a pure query, since reading a counter can create its entry in the store.
    bool JudgeEventIgnitionOverTheLimit(const AEvent& gameEvent) override;

    bool JudgeItemEventsIgnitionOverTheLimit(const std::vector<ItemIGnitionPoint>& points);
    bool JudgeEventsFlagIgnitionOverTheLimit(const std::vector<EventFlagIGnitionPoint>& points);
    // Shares its name with the single-entry method below; the argument type selects the overload.
    bool JudgeSelectItemIgnitionOverTheLimit(const std::vector<ItemSelectIGnitionPoint>& points);
    bool JudgeCountEventsIgnitionOverTheLimit(const std::vector<CountEventIGnitionPoint>& points);

    bool JudgeItemIgnitionOverTheLimit(const ItemIGnitionPoint& point);
    bool JudgeEventFlagIgnitionOverTheLimit(const EventFlagIGnitionPoint& point);
    bool JudgeSelectItemIgnitionOverTheLimit(const ItemSelectIGnitionPoint& point);
    bool JudgeCountEventIgnitionOverTheLimit(const CountEventIGnitionPoint& point);

  private:
    std::shared_ptr<IEscapeGameUserDataStore> store;
    std::shared_ptr<IItemSelectUseCase> itemSelectUseCase;
};

}  // namespace Orvo::EscapeFramework
