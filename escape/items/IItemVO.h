/*
 * Minimal read-only view of an item, exposing just its name.
 */
#pragma once
#include <string>

namespace Orvo::EscapeFramework {

class IItemVO {
  public:
    virtual ~IItemVO() = default;
    virtual const std::string& ItemName() const = 0;
};

}  // namespace Orvo::EscapeFramework
