#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/object/Fields.h"
#include "escape/progress/ICountEventVO.h"

namespace Orvo::EscapeFramework {

// A named counter of the progress record. Counts are never clamped; they wrap on 32-bit overflow
// as the stored form's integers do.
class CountEventVO : public ICountEventVO {
  public:
    CountEventVO() = default;
    explicit CountEventVO(std::string countEventType, int32_t count = 0)
        : countEventType(std::move(countEventType)), count(count) {}

    const std::string& CountEventType() const override { return countEventType; }
    int32_t Count() const override { return count; }

    void IncrementCount() { IncrementCount(1); }
    void DecrementCount() { DecrementCount(1); }
    void SetDefaulCount() { count = 0; }
    void IncrementCount(int32_t n) { count = Wrap(static_cast<int64_t>(count) + n); }
    void DecrementCount(int32_t n) { count = Wrap(static_cast<int64_t>(count) - n); }
    void SetCount(int32_t n) { count = n; }

    static void Fields(gh::FieldSet<CountEventVO>& f) {
        f("countEventType", &CountEventVO::countEventType);
        f("count", &CountEventVO::count);
    }

  private:
    // Two's-complement wrap without signed-overflow undefined behaviour.
    static int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

    std::string countEventType;
    int32_t count = 0;
};

}  // namespace Orvo::EscapeFramework
