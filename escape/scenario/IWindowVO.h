#pragma once
#include <string>

namespace Orvo::ADVGame {

class ICaracterVO;

// One line of the message window: who speaks and what.
class IWindowVO {
  public:
    virtual ~IWindowVO() = default;
    virtual const std::string& WindowText() const = 0;
    virtual const std::string& WindowCharacterName() const = 0;
    // The macro runner's character of the line; null for scenario rows.
    virtual ICaracterVO* WindowNaviCaracterVO() const = 0;
};

}  // namespace Orvo::ADVGame
