/*
 * Shows two ingredients and their result in three images, then has its own object removed. An
 * image keeps its picture when its item is null.
 */
#include "escape/view/ItemCompositView.h"

#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/ui/Image.h"

GH_COMPONENT(Orvo::EscapeFramework::ItemCompositView, "ItemCompositView");

namespace Orvo::EscapeFramework {

namespace {
void Show(gh::Image* image, const IItemDataVO* item) {
    if (image && item) image->sprite = item->Sprite();
}
}  // namespace

void ItemCompositView::Initialize(const IItemDataVO* a, const IItemDataVO* b, const IItemDataVO* result) {
    Show(itemA.get(), a);
    Show(itemB.get(), b);
    Show(itemC.get(), result);
    // Gone before the item window opens the result's detail, 3 seconds in.
    gh::Destroy(gameObject(), kLifeSeconds);
}

}  // namespace Orvo::EscapeFramework
