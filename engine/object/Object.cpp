/*
 * Numbers objects from one atomic counter and clears their liveness flag on destruction.
 */
#include "engine/object/Object.h"

#include <atomic>

namespace gh {

namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : life_(std::make_shared<Life>()), id_(nextId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace gh
