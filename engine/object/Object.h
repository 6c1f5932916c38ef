#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace gh {

// Shared liveness flag: outlives its object so that a Ref can tell the object is gone.
struct Life {
    bool alive = true;
};

// Base of everything that lives in a scene (objects and their components).
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    uint64_t GetInstanceID() const { return id_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Life>& life() const { return life_; }

  private:
    std::shared_ptr<Life> life_;
    uint64_t id_;
};

}  // namespace gh
