#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/object/Object.h"

namespace gh {

// Thrown when code dereferences a Ref whose target has been destroyed.
class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The way to hold an object or component past the current call: it turns false once the target is
// destroyed, so callbacks and tasks that run later never touch freed memory.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->life() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (ptr_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // True when a target was ever set, whether or not it still lives (a reference is "held").
    bool IsSet() const { return ptr_ != nullptr; }
    // Identity of the target as it was set, valid for comparison even after destruction.
    const T* Raw() const { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  private:
    T* Checked() const {
        T* p = get();
        if (!p) throw MissingReferenceError("the object of this reference has been destroyed");
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<const Life> life_;
};

}  // namespace gh
