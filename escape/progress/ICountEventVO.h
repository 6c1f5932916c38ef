/*
 * Read-only view of a named counter: its name and signed 32-bit value.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Orvo::EscapeFramework {

class ICountEventVO {
  public:
    virtual ~ICountEventVO() = default;
    virtual const std::string& CountEventType() const = 0;
    virtual int32_t Count() const = 0;
};

}  // namespace Orvo::EscapeFramework
