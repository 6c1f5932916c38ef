/*
 * Decides whether an event may act by testing its item, flag, selected item and counter
 * restrictions. Each kind has its own switch on the event, and its list passes only if all its
 * entries do; the event passes only if the four kinds do. Single entries read one value from the
 * store or the item selection and compare it in the way the entry asks for.
 */
#include "escape/events/JudgeIgnitionOverTheLimitUseCase.h"

#include "engine/core/ContentError.h"

namespace Orvo::EscapeFramework {

namespace {

// Every entry in list order; the first failing entry ends the list, so later entries are never
// read (a counter read creates its entry).
template <class Point, class Test>
bool All(const std::vector<Point>& points, Test test) {
    for (auto& p : points)
        if (!test(p)) return false;
    // An empty list passes, so a kind that is switched on without entries does not hold the event
    // back.
    return true;
}

}  // namespace

JudgeIgnitionOverTheLimitUseCase::JudgeIgnitionOverTheLimitUseCase(
    std::shared_ptr<IEscapeGameUserDataStore> store, std::shared_ptr<IItemSelectUseCase> itemSelectUseCase)
    : store(std::move(store)), itemSelectUseCase(std::move(itemSelectUseCase)) {}

bool JudgeIgnitionOverTheLimitUseCase::JudgeEventIgnitionOverTheLimit(const AEvent& e) {
    // Every kind is evaluated, even after one has failed.
    bool items = !e.UseItemRestrictedSetting || JudgeItemEventsIgnitionOverTheLimit(e.ItemIGnitions);
    // A kind that is switched off counts as met, and its list is not read.
    bool flags =
        !e.UseEventFlagRestrictedSetting || JudgeEventsFlagIgnitionOverTheLimit(e.EventFlagIGnitions);
    bool selected =
        !e.UseSelectedItemRestrictedSetting || JudgeSelectItemIgnitionOverTheLimit(e.SelectItemIGnitions);
    bool counts =
        !e.UseCountEventRestrictedSetting || JudgeCountEventsIgnitionOverTheLimit(e.CountEventIGnitions);
    // The results are joined only here because chaining the calls with && would skip the counter
    // check after an earlier failure, and with it the creation of missing counter entries.
    return items && flags && selected && counts;
}

bool JudgeIgnitionOverTheLimitUseCase::JudgeItemEventsIgnitionOverTheLimit(
    const std::vector<ItemIGnitionPoint>& points) {
    return All(points, [this](auto& p) { return JudgeItemIgnitionOverTheLimit(p); });
}

bool JudgeIgnitionOverTheLimitUseCase::JudgeEventsFlagIgnitionOverTheLimit(
    const std::vector<EventFlagIGnitionPoint>& points) {
    return All(points, [this](auto& p) { return JudgeEventFlagIgnitionOverTheLimit(p); });
}

bool JudgeIgnitionOverTheLimitUseCase::JudgeSelectItemIgnitionOverTheLimit(
    const std::vector<ItemSelectIGnitionPoint>& points) {
    return All(points, [this](auto& p) { return JudgeSelectItemIgnitionOverTheLimit(p); });
}

bool JudgeIgnitionOverTheLimitUseCase::JudgeCountEventsIgnitionOverTheLimit(
    const std::vector<CountEventIGnitionPoint>& points) {
    return All(points, [this](auto& p) { return JudgeCountEventIgnitionOverTheLimit(p); });
}

bool JudgeIgnitionOverTheLimitUseCase::JudgeItemIgnitionOverTheLimit(const ItemIGnitionPoint& p) {
    bool held = store->InPossessionItem(p.ItemName);
    switch (p.IGnitionPointItem) {
        case IGnitionPointItem::アイテムを持っている:
            return held;
        case IGnitionPointItem::アイテムを持っていない:
            return !held;
    }
    // Reached only when the value matches no enumerator, for example 2 where 0 and 1 are defined.
    // The exception ends the judgement of the whole event, not just of this entry.
    throw gh::ContentError(UNEXPECTED_FORM);
}

bool JudgeIgnitionOverTheLimitUseCase::JudgeEventFlagIgnitionOverTheLimit(const EventFlagIGnitionPoint& p) {
    bool on = store->GetEventFlagValue(p.EventType);
    switch (p.EventFlag) {
        case EventFlag::ON:
            return on;
        case EventFlag::OFF:
            return !on;
    }
    throw gh::ContentError(UNEXPECTED_FORM);
}

bool JudgeIgnitionOverTheLimitUseCase::JudgeSelectItemIgnitionOverTheLimit(const ItemSelectIGnitionPoint& p) {
    // Before the first selection nothing is selected, which equals no name at all.
    bool selected = itemSelectUseCase->SelectedItem() == p.ItemName;
    // With no selection made yet, the "not selected" form holds for whichever item the entry
    // names.
    switch (p.SelectItemState) {
        case SelectItemState::アイテムが選択されている:
            return selected;
        case SelectItemState::アイテムが選択されていない:
            return !selected;
    }
    throw gh::ContentError(UNEXPECTED_FORM);
}

bool JudgeIgnitionOverTheLimitUseCase::JudgeCountEventIgnitionOverTheLimit(const CountEventIGnitionPoint& p) {
    // A counter that has no entry yet reads as 0, so a test for equal to 0 or for at most 5 passes
    // before anything has counted.
    int32_t count = store->GetCountEventValue(p.CountEventName);
    switch (p.CountEventJudge) {
        case CountEventJudge::等しい:
            // Both bounds below include the value itself. With CountEventValue 3, a count of 3
            // satisfies all three forms, while a count of 4 satisfies only 以上.
            return count == p.CountEventValue;
        case CountEventJudge::以上:
            return count >= p.CountEventValue;
        case CountEventJudge::以下:
            return count <= p.CountEventValue;
    }
    throw gh::ContentError(UNEXPECTED_FORM);
}

}  // namespace Orvo::EscapeFramework
