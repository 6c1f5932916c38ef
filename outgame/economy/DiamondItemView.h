/*
 * Holds one shop item together with the widgets that show it. SetProduct stores the item and
 * connects the button, SetDisableButton only blocks presses, and Product lets the screen find rows
 * by what they sell.
 */
#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/economy/ShopItemVO.h"

namespace Orvo::WVRNEscape {

// One row of the exchange screen: name, price in diamonds, description and its exchange button.
class DiamondItemView : public gh::Component {
  public:
    gh::Ref<gh::Button> purchaseButton;
    gh::Ref<gh::Text> titleText;
    gh::Ref<gh::Text> descriptionText;
    gh::Ref<gh::Text> priceText;

    void SetProduct(const ShopItemVO& shopItemVO, std::function<void(const ShopItemVO&)> purchaseCallBack);
    void SetDisableButton();
    const ShopItemVO& Product() const { return shopItemVO; }

    static void Fields(gh::FieldSet<DiamondItemView>& f) {
        f("purchaseButton", &DiamondItemView::purchaseButton);
        f("titleText", &DiamondItemView::titleText);
        f("descriptionText", &DiamondItemView::descriptionText);
        f("priceText", &DiamondItemView::priceText);
    }

  private:
    ShopItemVO shopItemVO;
    // Handle of the click listener, 0 until SetProduct has added one; the next SetProduct uses it
    // to remove the old listener.
    int listener = 0;
};

}  // namespace Orvo::WVRNEscape
