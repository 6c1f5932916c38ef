#pragma once
#include <string>
#include <vector>

#include "core/EscapeFrameworkCore.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/GridLayoutGroup.h"
#include "escape/items/IItemDataVO.h"
#include "escape/items/IItemVO.h"
#include "escape/view/IItemWindowView.h"
#include "escape/view/ItemColumnView.h"
#include "escape/view/ItemCompositView.h"
#include "escape/view/ItemDetailView.h"

namespace Orvo::EscapeFramework {

// The strip of held items: a cell per item, topped up with empty cells, plus the detail and
// composition displays. It rebuilds its cells only when the held items changed.
class ItemWindowView : public gh::Component, public IView, public IItemWindowView {
  public:
    static constexpr double kCompositionMilliseconds = 3000;

    gh::TemplateRef<ItemColumnView> itemColumnViewTemplate;
    gh::TemplateRef<gh::GameObject> emptyItemColumnViewTemplate;
    gh::TemplateRef<ItemDetailView> itemDetailViewTemplate;
    gh::TemplateRef<ItemCompositView> itemCompositViewTemplate;
    gh::Ref<gh::GridLayoutGroup> grid;

    void Hide() override { gameObject()->SetActive(false); }
    void Show() override { gameObject()->SetActive(true); }
    void UseItem(const std::string& itemName) override;
    void DisSelectDisplay() override;

    // With a list equal entry for entry to the one shown, nothing changes; an empty list rebuilds.
    void Refresh(const std::vector<const IItemDataVO*>& items);
    void SetItems(const std::vector<const IItemDataVO*>& items);
    ItemDetailView* CreateItemDetailView();

    // The cells in grid order: item cells first, then the empty ones.
    const std::vector<gh::Ref<gh::GameObject>>& Cells() const { return itemColumnViews; }
    ItemDetailView* CurrentDetail() const { return itemDetailView.get(); }

    // Connects to the controller: item lists, compositions and items given by events.
    void Awake() override;

    static void Fields(gh::FieldSet<ItemWindowView>& f) {
        f("itemColumnViewTemplate", &ItemWindowView::itemColumnViewTemplate);
        f("emptyItemColumnViewTemplate", &ItemWindowView::emptyItemColumnViewTemplate);
        f("itemDetailViewTemplate", &ItemWindowView::itemDetailViewTemplate);
        f("itemCompositViewTemplate", &ItemWindowView::itemCompositViewTemplate);
        f("grid", &ItemWindowView::grid);
    }

  private:
    static gh::Task<void> ShowComposition(gh::Ref<ItemWindowView> self, const IItemDataVO* a,
                                          const IItemDataVO* b, const IItemDataVO* result);
    void ShowGotItem(const IItemVO& item);
    void OpenDetail(const IItemDataVO* item);

    std::vector<gh::Ref<gh::GameObject>> itemColumnViews;
    std::vector<const IItemDataVO*> currentItems;
    gh::Ref<ItemDetailView> itemDetailView;
};

}  // namespace Orvo::EscapeFramework
