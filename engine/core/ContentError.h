#pragma once
#include <stdexcept>
#include <string>

namespace gh {

// A failure of content (a bad file, an unknown word, a missing target). Carries the message
// exactly as the game states it.
class ContentError : public std::runtime_error {
  public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace gh
