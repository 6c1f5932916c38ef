#pragma once
#include "core/EscapeFrameworkCore.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "escape/items/IItemDataVO.h"

namespace Orvo::EscapeFramework {

// The short display of a composition: the two ingredients and what they made. It removes itself.
class ItemCompositView : public gh::Component, public IView {
  public:
    static constexpr double kLifeSeconds = 2.6;

    gh::Ref<gh::Image> itemA;
    gh::Ref<gh::Image> itemB;
    gh::Ref<gh::Image> itemC;

    void Initialize(const IItemDataVO* a, const IItemDataVO* b, const IItemDataVO* result);

    static void Fields(gh::FieldSet<ItemCompositView>& f) {
        f("itemA", &ItemCompositView::itemA);
        f("itemB", &ItemCompositView::itemB);
        f("itemC", &ItemCompositView::itemC);
    }
};

}  // namespace Orvo::EscapeFramework
