/*
 * Lets callers open something without knowing its concrete type.
 */
#pragma once

class IOpenable {
  public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
};
