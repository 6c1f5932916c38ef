#pragma once
#include <memory>
#include <utility>

#include "engine/rx/Subject.h"

namespace gh::rx {

// A value that is also a stream: a subscriber hears the current value at once, then every change.
// Setting an equal value is not a change; SetValueAndForceNotify always notifies.
template <class T>
class ReactiveProperty : public Observable<T> {
  public:
    explicit ReactiveProperty(T initial = T())
        : ReactiveProperty(std::make_shared<Core>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return core_->value; }
    void SetValue(T value) {
        if (core_->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        core_->value = std::move(value);
        T copy = core_->value;  // a subscriber may set the value again while this one is delivered
        core_->Emit(copy);
    }
    Observable<T> AsObservable() const { return *this; }

  private:
    struct Core : detail::SubjectCore<T> {
        explicit Core(T v) : value(std::move(v)) {}
        T value;
    };

    explicit ReactiveProperty(std::shared_ptr<Core> core)
        : Observable<T>([core](typename Observable<T>::Observer o) {
              Subscription s = core->Add(o);
              T current = core->value;
              o(current);
              return s;
          }),
          core_(std::move(core)) {}

    std::shared_ptr<Core> core_;
};

}  // namespace gh::rx
