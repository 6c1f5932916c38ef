#pragma once
#include <string>

namespace gh {

class Uuid {
  public:
    // A random (version 4) UUID as 36-character lowercase text, e.g.
    // "1b4e28ba-2fa1-4d3b-a3f5-ef19b5a7633b".
    static std::string NewText();
};

}  // namespace gh
