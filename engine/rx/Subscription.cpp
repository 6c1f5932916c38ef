/*
 * Ends a stream link at most once, by hand or through the destruction of an owning object; copies
 * share one state, so disposing any of them ends them all.
 */
#include "engine/rx/Subscription.h"

#include "engine/object/GameObject.h"

namespace gh::rx {

Subscription::Subscription(std::function<void()> onDispose) : state_(std::make_shared<State>()) {
    state_->onDispose = std::move(onDispose);
}

void Subscription::Dispose() {
    if (!state_ || state_->disposed) return;
    // Marked before the callback runs, so a Dispose made from inside it returns at once.
    state_->disposed = true;
    auto fn = std::move(state_->onDispose);
    state_->onDispose = nullptr;
    if (fn) fn();
}

Subscription& Subscription::AddTo(GameObject* owner) {
    if (!owner || owner->isDestroying()) {
        Dispose();
        return *this;
    }
    // Holds the state only: a link disposed early leaves an inert callback behind.
    owner->OnDestroyed([self = *this]() mutable { self.Dispose(); });
    return *this;
}

Subscription& Subscription::AddTo(Component* owner) { return AddTo(owner ? owner->gameObject() : nullptr); }

}  // namespace gh::rx
