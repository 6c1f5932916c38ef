/*
 * Abstract access to named integer counters, which can be read as a list or by name and changed
 * with or without an explicit amount.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "escape/progress/CountEventVO.h"

namespace Orvo::EscapeFramework {

class ICanHoldCountEvents {
  public:
    virtual ~ICanHoldCountEvents() = default;
    // Returned by reference, so do not keep iterators across calls that can add a counter,
    // GetCountEventValue included.
    virtual const std::vector<CountEventVO>& CountEvents() const = 0;
    virtual void IncrementEventCount(const std::string& name) = 0;
    virtual void DecrementEventCount(const std::string& name) = 0;
    virtual void SetDefaultEventCount(const std::string& name) = 0;
    virtual void IncrementEventCount(const std::string& name, int32_t n) = 0;
    virtual void DecrementEventCount(const std::string& name, int32_t n) = 0;
    virtual void SetEventCount(const std::string& name, int32_t n) = 0;
    // Not const: a counter without an entry gains one with count 0.
    virtual int32_t GetCountEventValue(const std::string& name) = 0;
};

}  // namespace Orvo::EscapeFramework
