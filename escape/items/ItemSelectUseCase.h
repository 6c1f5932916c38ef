#pragma once
#include <functional>
#include <optional>
#include <string>

#include "escape/items/IItemSelectUseCase.h"

namespace Orvo::EscapeFramework {

// Which item the player has selected; selecting the selected item again uses it.
class ItemSelectUseCase : public IItemSelectUseCase {
  public:
    // The window is looked up on each use, so a window that goes away is simply skipped.
    explicit ItemSelectUseCase(std::function<IItemWindowView*()> itemWindowView)
        : itemWindowView(std::move(itemWindowView)) {}

    const std::optional<std::string>& SelectedItem() const override { return selectedItem; }
    void SelectItem(const std::string& item) override;
    IItemWindowView* ItemWindowView() const override { return itemWindowView ? itemWindowView() : nullptr; }
    void DisSelectItem() override;
    void UseItem(const std::string& item);

  private:
    std::optional<std::string> selectedItem;
    std::function<IItemWindowView*()> itemWindowView;
};

}  // namespace Orvo::EscapeFramework
