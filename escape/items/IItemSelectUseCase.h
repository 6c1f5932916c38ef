#pragma once
#include <optional>
#include <string>

#include "escape/view/IItemWindowView.h"

namespace Orvo::EscapeFramework {

class IItemSelectUseCase {
  public:
    virtual ~IItemSelectUseCase() = default;
    // Nothing until the first selection; the empty string after a deselection.
    virtual const std::optional<std::string>& SelectedItem() const = 0;
    virtual void SelectItem(const std::string& item) = 0;
    virtual IItemWindowView* ItemWindowView() const = 0;
    virtual void DisSelectItem() = 0;
};

}  // namespace Orvo::EscapeFramework
