/*
 * Edits and queries the lists of the progress record. Items, flags and counters are found through
 * `index`, a cache that maps a flag or counter name to its position and an item name to its number
 * of copies. Methods that change the length of those lists bring the index up to date first, then
 * change the list, then patch the index and its noted size, which spares the next lookup a
 * rebuild. Order events and scenes have no index and are searched from the front.
 */
#include "escape/progress/EscapeGameUserVO.h"

#include <algorithm>

#include "engine/object/JsonRecord.h"

namespace Orvo::EscapeFramework {

// Rebuilds the cache when a list's size differs from the one noted: 3 items noted and 4 present
// means a rebuild. An edit that keeps all sizes goes unnoticed, so code that renames or reorders
// entries must refresh the index itself.
const EscapeGameUserVO::NameIndex& EscapeGameUserVO::Index() const {
    NameIndex& x = index;
    if (x.built && x.items == items.size() && x.flags == eventFlags.size() && x.counts == countEvents.size())
        return x;
    x = {};
    // try_emplace keeps the first position when a name occurs twice, so lookups find the earliest
    // entry.
    for (size_t i = 0; i < eventFlags.size(); ++i) x.flagAt.try_emplace(eventFlags[i].EventType(), i);
    for (size_t i = 0; i < countEvents.size(); ++i) x.countAt.try_emplace(countEvents[i].CountEventType(), i);
    // Items may be held more than once: two entries with one name give a count of 2.
    for (const ItemVO& item : items) ++x.held[item.ItemName()];
    x.items = items.size();
    x.flags = eventFlags.size();
    x.counts = countEvents.size();
    x.built = true;
    return x;
}

void EscapeGameUserVO::AddItem(const ItemVO& item) {
    // Must come before the push: a stale index rebuilt afterwards would already count the new
    // item, and the increment below would count it twice.
    Index();
    items.push_back(item);
    ++index.held[item.ItemName()];
    index.items = items.size();
}

void EscapeGameUserVO::AddItem(const std::string& itemName) { AddItem(ItemVO(itemName)); }

bool EscapeGameUserVO::HoldsItem(const std::string& name) const {
    const auto& held = Index().held;
    auto it = held.find(name);
    return it != held.end() && it->second > 0;
}

void EscapeGameUserVO::DecreaseItem(const ItemVO& item) { DecreaseItem(item.ItemName()); }

// Takes away one copy, the first in the list; a name that is not held changes nothing.
void EscapeGameUserVO::DecreaseItem(const std::string& itemName) {
    auto it =
        std::find_if(items.begin(), items.end(), [&](const ItemVO& i) { return i.ItemName() == itemName; });
    if (it == items.end()) return;
    // Has to run before the erase, or a rebuild would already lack this copy and the count would
    // drop by one too many.
    Index();
    items.erase(it);
    if (auto h = index.held.find(itemName); h != index.held.end() && --h->second == 0) index.held.erase(h);
    index.items = items.size();
}

void EscapeGameUserVO::SetEventFlag(const EventFlagVO& flag) {
    const auto& at = Index().flagAt;
    if (auto it = at.find(flag.EventType()); it != at.end()) {
        // The replacement has the same name and position, so the index needs no change.
        eventFlags[it->second] = flag;
        return;
    }
    eventFlags.push_back(flag);
    index.flagAt.emplace(flag.EventType(), eventFlags.size() - 1);
    index.flags = eventFlags.size();
}

// The pointer leads into the flag list and may not outlive the next flag added.
const EventFlagVO* EscapeGameUserVO::FindEventFlag(const std::string& name) const {
    const auto& at = Index().flagAt;
    auto it = at.find(name);
    return it == at.end() ? nullptr : &eventFlags[it->second];
}

const CountEventVO* EscapeGameUserVO::FindCountEvent(const std::string& name) const {
    const auto& at = Index().countAt;
    auto it = at.find(name);
    return it == at.end() ? nullptr : &countEvents[it->second];
}

// Dropping const is allowed because this method is itself non-const, so the counter belongs to a
// record that may be changed.
CountEventVO* EscapeGameUserVO::FindCount(const std::string& name) {
    return const_cast<CountEventVO*>(FindCountEvent(name));
}

void EscapeGameUserVO::IncrementEventCount(const std::string& name) { IncrementEventCount(name, 1); }

void EscapeGameUserVO::DecrementEventCount(const std::string& name) { DecrementEventCount(name, 1); }

// A missing counter starts at 0 and gets its change before it is appended, so raising an unknown
// name by 5 stores 5.
void EscapeGameUserVO::IncrementEventCount(const std::string& name, int32_t n) {
    if (auto* c = FindCount(name)) return c->IncrementCount(n);
    CountEventVO created(name);
    created.IncrementCount(n);
    AppendCount(std::move(created));
}

// Lowering an unknown name by 3 stores -3.
void EscapeGameUserVO::DecrementEventCount(const std::string& name, int32_t n) {
    if (auto* c = FindCount(name)) return c->DecrementCount(n);
    CountEventVO created(name);
    created.DecrementCount(n);
    AppendCount(std::move(created));
}

// Creates nothing for an unknown name, which would read as 0 anyway.
void EscapeGameUserVO::SetDefaultEventCount(const std::string& name) {
    if (auto* c = FindCount(name)) c->SetDefaulCount();
}

void EscapeGameUserVO::SetEventCount(const std::string& name, int32_t n) {
    if (auto* c = FindCount(name)) return c->SetCount(n);
    AppendCount(CountEventVO(name, n));
}

// Reading an unknown name also creates its counter, so this can lengthen the list and move the
// counters in memory.
int32_t EscapeGameUserVO::GetCountEventValue(const std::string& name) {
    if (auto* c = FindCount(name)) return c->Count();
    AddCountEvent(name);
    return 0;
}

void EscapeGameUserVO::AddCountEvent(const std::string& name) { AppendCount(CountEventVO(name)); }

void EscapeGameUserVO::AppendCount(CountEventVO count) {
    Index();
    countEvents.push_back(std::move(count));
    // The name is taken from the stored element because `count` has been moved from.
    index.countAt.try_emplace(countEvents.back().CountEventType(), countEvents.size() - 1);
    index.counts = countEvents.size();
}

// Keys are kept in the order they arrive, repeats included: "a", "b", "a" gives three orders. The
// first key of a new name creates its event.
void EscapeGameUserVO::AddUserOrderEvent(const std::string& orderEventName,
                                         const std::string& orderEventKey) {
    for (auto& e : userOrderEvents)
        if (e.eventName == orderEventName) {
            e.orders.push_back(orderEventKey);
            return;
        }
    userOrderEvents.emplace_back(orderEventName, std::vector<std::string>{orderEventKey});
}

const UserOrderEvent* EscapeGameUserVO::GetUserOrderEvent(const std::string& name) const {
    for (auto& e : userOrderEvents)
        if (e.eventName == name) return &e;
    return nullptr;
}

// Removes the whole event, not just its orders, so GetUserOrderEvent gives null until another key
// is added.
void EscapeGameUserVO::ResetResetOrderEvent(const std::string& name) {
    auto it = std::find_if(userOrderEvents.begin(), userOrderEvents.end(),
                           [&](const UserOrderEvent& e) { return e.eventName == name; });
    if (it != userOrderEvents.end()) userOrderEvents.erase(it);
}

// Keeps each scene once, at the place of its first visit.
void EscapeGameUserVO::AddTransitionScene(const std::string& name) {
    if (std::find(transitionScenes.begin(), transitionScenes.end(), name) == transitionScenes.end())
        transitionScenes.push_back(name);
}

bool EscapeGameUserVO::WriteJson(std::string& out) const { return gh::JsonRecord::WriteText(*this, out); }

std::string EscapeGameUserVO::ToJson() const {
    std::string text;
    // A false result is not final: the text is then left to the other writer below.
    if (WriteJson(text)) return text;
    return gh::JsonRecord::ToJson(*this);  // refuses the text that is not UTF-8, as it always has
}

}  // namespace Orvo::EscapeFramework
