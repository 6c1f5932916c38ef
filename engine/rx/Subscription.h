#pragma once
#include <functional>
#include <memory>

namespace gh {
class Component;
class GameObject;
}  // namespace gh

namespace gh::rx {

// The link between a stream and one subscriber. It is a shared handle: copies end the same link,
// and dropping every copy does not end it (a subscription lives until Dispose or its AddTo
// object's destruction).
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onDispose);

    // Ends the link; no value reaches the subscriber after this. Safe to call twice, and from
    // inside the subscriber while a value is being delivered.
    void Dispose();
    bool IsDisposed() const { return !state_ || state_->disposed; }

    // Ends the link when `owner` is destroyed. A null owner ends it at once.
    Subscription& AddTo(GameObject* owner);
    Subscription& AddTo(Component* owner);

  private:
    struct State {
        std::function<void()> onDispose;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace gh::rx
