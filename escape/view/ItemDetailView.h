#pragma once
#include <functional>

#include "core/EscapeFrameworkCore.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "escape/items/IItemDataVO.h"

namespace Orvo::EscapeFramework {

// The enlarged picture of one item with its description, filling the item window behind its
// cells. Closing plays its animation and removes it half a second later.
class ItemDetailView : public gh::Component, public IView {
  public:
    static constexpr double kCloseSeconds = 0.5;

    gh::Ref<gh::Image> itemImage;
    gh::Ref<gh::Text> itemDescription;
    gh::Ref<gh::Animator> animator;
    gh::Ref<gh::GameObject> contents;

    bool IsOpened() const { return isOpened; }
    const IItemDataVO* CurrentItem() const { return currentItem; }
    void SetOndestroyCallBack(std::function<void()> callback) { ondestroy = std::move(callback); }

    void Open(const IItemDataVO* item);
    // The detail's own close control calls this.
    void Close();

    void Start() override;
    void OnDestroy() override;

    static void Fields(gh::FieldSet<ItemDetailView>& f) {
        f("itemImage", &ItemDetailView::itemImage);
        f("itemDescription", &ItemDetailView::itemDescription);
        f("animator", &ItemDetailView::animator);
        f("contents", &ItemDetailView::contents);
    }

  private:
    bool isOpened = false;
    const IItemDataVO* currentItem = nullptr;
    std::function<void()> ondestroy;
};

}  // namespace Orvo::EscapeFramework
