/*
 * A read-only pair of strings, both returned by reference, for use through base pointers.
 */
#pragma once
#include <string>

namespace Orvo::ADVGame {

class IChoiceVO {
  public:
    virtual ~IChoiceVO() = default;
    virtual const std::string& text() const = 0;
    virtual const std::string& target() const = 0;
};

}  // namespace Orvo::ADVGame
