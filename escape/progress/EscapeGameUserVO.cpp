#include "escape/progress/EscapeGameUserVO.h"

#include <algorithm>

#include "engine/object/JsonRecord.h"

namespace Orvo::EscapeFramework {

void EscapeGameUserVO::AddItem(const ItemVO& item) { items.push_back(item); }

void EscapeGameUserVO::AddItem(const std::string& itemName) { items.emplace_back(itemName); }

void EscapeGameUserVO::DecreaseItem(const ItemVO& item) { DecreaseItem(item.ItemName()); }

void EscapeGameUserVO::DecreaseItem(const std::string& itemName) {
    auto it =
        std::find_if(items.begin(), items.end(), [&](const ItemVO& i) { return i.ItemName() == itemName; });
    if (it != items.end()) items.erase(it);
}

void EscapeGameUserVO::SetEventFlag(const EventFlagVO& flag) {
    for (auto& f : eventFlags)
        if (f.EventType() == flag.EventType()) {
            f = flag;
            return;
        }
    eventFlags.push_back(flag);
}

const EventFlagVO* EscapeGameUserVO::FindEventFlag(const std::string& name) const {
    for (auto& f : eventFlags)
        if (f.EventType() == name) return &f;
    return nullptr;
}

const CountEventVO* EscapeGameUserVO::FindCountEvent(const std::string& name) const {
    for (auto& c : countEvents)
        if (c.CountEventType() == name) return &c;
    return nullptr;
}

CountEventVO* EscapeGameUserVO::FindCount(const std::string& name) {
    return const_cast<CountEventVO*>(FindCountEvent(name));
}

void EscapeGameUserVO::IncrementEventCount(const std::string& name) { IncrementEventCount(name, 1); }

void EscapeGameUserVO::DecrementEventCount(const std::string& name) { DecrementEventCount(name, 1); }

void EscapeGameUserVO::IncrementEventCount(const std::string& name, int32_t n) {
    if (auto* c = FindCount(name)) return c->IncrementCount(n);
    CountEventVO created(name);
    created.IncrementCount(n);
    countEvents.push_back(created);
}

void EscapeGameUserVO::DecrementEventCount(const std::string& name, int32_t n) {
    if (auto* c = FindCount(name)) return c->DecrementCount(n);
    CountEventVO created(name);
    created.DecrementCount(n);
    countEvents.push_back(created);
}

void EscapeGameUserVO::SetDefaultEventCount(const std::string& name) {
    if (auto* c = FindCount(name)) c->SetDefaulCount();
}

void EscapeGameUserVO::SetEventCount(const std::string& name, int32_t n) {
    if (auto* c = FindCount(name)) return c->SetCount(n);
    countEvents.emplace_back(name, n);
}

int32_t EscapeGameUserVO::GetCountEventValue(const std::string& name) {
    if (auto* c = FindCount(name)) return c->Count();
    AddCountEvent(name);
    return 0;
}

void EscapeGameUserVO::AddCountEvent(const std::string& name) { countEvents.emplace_back(name); }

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

void EscapeGameUserVO::ResetResetOrderEvent(const std::string& name) {
    auto it = std::find_if(userOrderEvents.begin(), userOrderEvents.end(),
                           [&](const UserOrderEvent& e) { return e.eventName == name; });
    if (it != userOrderEvents.end()) userOrderEvents.erase(it);
}

void EscapeGameUserVO::AddTransitionScene(const std::string& name) {
    if (std::find(transitionScenes.begin(), transitionScenes.end(), name) == transitionScenes.end())
        transitionScenes.push_back(name);
}

std::string EscapeGameUserVO::ToJson() const { return gh::JsonRecord::ToJson(*this); }

}  // namespace Orvo::EscapeFramework
