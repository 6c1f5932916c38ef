/*
 * Keeps the item window in step with the player's items. Awake registers three callbacks with the
 * room's controller: a changed list rebuilds the cells, a composition is shown and then its
 * result, and a gained item opens enlarged. UseItem combines an item with the one shown enlarged
 * or opens its own detail. Details are made by CreateItemDetailView, which replaces the one
 * before.
 */
#include "escape/view/ItemWindowView.h"

#include <algorithm>

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Run.h"
#include "engine/ui/GridLayoutGroup.h"
#include "escape/controller/EscapeGameController.h"

GH_COMPONENT(Orvo::EscapeFramework::ItemWindowView, "ItemWindowView");

namespace Orvo::EscapeFramework {

void ItemWindowView::Awake() {
    auto* controller = ViewExtensions::GetController<EscapeGameController>(this);
    if (!controller) return;
    gh::Ref<ItemWindowView> self = this;
    controller->AddUserItemListChangeCallBack([self](const std::vector<const IItemDataVO*>& items) {
        if (self) self->Refresh(items);
    });
    controller->SetSynthesizeItemsCallBack(
        [self](const IItemDataVO* a, const IItemDataVO* b, const IItemDataVO* c) {
            if (self) gh::Run(ShowComposition(self, a, b, c), self.get());
        });
    controller->SetGetItemAction([self](const IItemVO& item) {
        if (self) self->ShowGotItem(item);
    });
}

void ItemWindowView::Refresh(const std::vector<const IItemDataVO*>& items) {
    // An unchanged list keeps its cells and their selection marks. An empty one is always built,
    // since currentItems starts out empty too and the placeholder cells would otherwise not appear
    // at first.
    if (!items.empty() && items == currentItems) return;
    SetItems(items);
    currentItems = items;
}

void ItemWindowView::SetItems(const std::vector<const IItemDataVO*>& items) {
    auto* controller = ViewExtensions::GetController<EscapeGameController>(this);
    auto* definitions = controller ? controller->GetEscapeGameDefins() : nullptr;
    // Raised to 0 before the cast, because a negative count would become a huge unsigned number.
    size_t least = definitions ? static_cast<size_t>(std::max(0, definitions->MAX_ITEM_LIST_COUNT())) : 0;
    // Taken out of the layout at once; the objects go at the end of the frame.
    for (auto& cell : itemColumnViews)
        if (cell) {
            cell->SetActive(false);
            gh::Destroy(cell.get());
        }
    itemColumnViews.clear();
    gh::Transform* parent = grid ? grid->transform() : transform();
    gh::Ref<ItemWindowView> self = this;
    for (const IItemDataVO* item : items) {
        ItemColumnView* cell = itemColumnViewTemplate.Instantiate(parent);
        if (!cell) continue;
        // Named after its item, so that play scripts and tests can point at a cell.
        if (item) cell->gameObject()->name = item->ItemName();
        cell->Initialize(item, [self] {
            if (self) self->DisSelectDisplay();
        });
        itemColumnViews.push_back(cell->gameObject());
    }
    // Fills up to the minimum: with 3 items and a minimum of 8, five placeholders follow; with 8
    // items or more, none.
    for (size_t i = items.size(); i < least; ++i)
        if (gh::GameObject* empty = emptyItemColumnViewTemplate.Instantiate(parent))
            itemColumnViews.push_back(empty);
}

void ItemWindowView::DisSelectDisplay() {
    for (auto& cell : itemColumnViews)
        if (auto* view = cell ? cell->GetComponent<ItemColumnView>() : nullptr) view->DisSelectDisplay();
}

void ItemWindowView::UseItem(const std::string& itemName) {
    // While a detail is open, the used item is first tried as an ingredient together with the one
    // shown. A non-empty result ends the use here; otherwise the item's own detail opens below.
    if (itemDetailView && itemDetailView->IsOpened() && itemDetailView->CurrentItem()) {
        auto* controller = ViewExtensions::GetController<EscapeGameController>(this);
        std::string current = itemDetailView->CurrentItem()->ItemName();
        if (controller && !controller->SynthesizeItems(current, itemName).empty()) return;
    }
    for (const IItemDataVO* item : currentItems)
        if (item && item->ItemName() == itemName) {
            OpenDetail(item);
            return;
        }
}

ItemDetailView* ItemWindowView::CreateItemDetailView() {
    // The earlier detail goes without its closing animation, so two never remain side by side.
    if (itemDetailView) gh::Destroy(itemDetailView->gameObject());
    ItemDetailView* detail = itemDetailViewTemplate.Instantiate(transform());
    itemDetailView = detail;
    // First among the window's children: drawn behind the cells, which stay pressable over it.
    if (detail) detail->transform()->SetAsFirstSibling();
    return detail;
}

void ItemWindowView::OpenDetail(const IItemDataVO* item) {
    if (!item) return;
    if (ItemDetailView* detail = CreateItemDetailView()) detail->Open(item);
}

// The gained item is looked up by name, as a detail needs the catalogue entry with picture and
// description. OpenDetail ignores a null entry.
void ItemWindowView::ShowGotItem(const IItemVO& item) {
    auto* controller = ViewExtensions::GetController<EscapeGameController>(this);
    if (controller) OpenDetail(controller->GetItemDataFromName(item.ItemName()));
}

// Static, with the window passed as a reference by value: the coroutine keeps its own copy and can
// ask after the wait whether the window still exists.
gh::Task<void> ItemWindowView::ShowComposition(gh::Ref<ItemWindowView> self, const IItemDataVO* a,
                                               const IItemDataVO* b, const IItemDataVO* result) {
    if (ItemCompositView* display = self->itemCompositViewTemplate.Instantiate(self->transform()))
        display->Initialize(a, b, result);
    if (self->itemDetailView) self->itemDetailView->Close();
    co_await gh::Delay(kCompositionMilliseconds);
    // The window may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (self) self->OpenDetail(result);
}

}  // namespace Orvo::EscapeFramework
