/*
 * Tracks the selected item's name and passes use and deselection on to the item window when there
 * is one.
 */
#include "escape/items/ItemSelectUseCase.h"

#include "engine/core/Log.h"

namespace Orvo::EscapeFramework {

void ItemSelectUseCase::SelectItem(const std::string& item) {
    if (selectedItem == item) UseItem(item);
    selectedItem = item;
}

void ItemSelectUseCase::DisSelectItem() {
    // Leaves an empty string rather than nullopt, so SelectedItem() still holds a value
    // afterwards.
    selectedItem = "";
    if (auto* window = ItemWindowView()) window->DisSelectDisplay();
}

void ItemSelectUseCase::UseItem(const std::string& item) {
    if (auto* window = ItemWindowView()) window->UseItem(item);
    gh::Log::Info("UseItem");
}

}  // namespace Orvo::EscapeFramework
