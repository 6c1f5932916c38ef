/*
 * Lets callers close something without knowing its concrete type.
 */
#pragma once

class IClosable {
  public:
    virtual ~IClosable() = default;
    virtual void Close() = 0;
};
