#pragma once
#include <string>

namespace Orvo::EscapeFramework {

// The item window as the escape logic drives it.
class IItemWindowView {
  public:
    virtual ~IItemWindowView() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void UseItem(const std::string& itemName) = 0;
    // Clears every cell's selection mark (the selection itself lives in the item-selection use case).
    virtual void DisSelectDisplay() = 0;
};

}  // namespace Orvo::EscapeFramework
