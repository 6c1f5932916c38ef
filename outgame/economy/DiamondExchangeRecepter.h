#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "outgame/economy/DiamondItemView.h"
#include "story/ui/ConfirmDialog.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// The exchange screen: one row per exchange item; diamonds buy tickets (no cap), story items or
// keepsakes (once each). With a confirm dialog set, an exchange the player can pay for is asked about
// first, and nothing is spent unless the player agrees.
class DiamondExchangeRecepter : public gh::Component {
  public:
    gh::TemplateRef<DiamondItemView> diamondItemView;
    gh::Ref<gh::GameObject> itemParent;
    gh::Ref<Dialog> notEnoughMoneyDialog;
    gh::Ref<Dialog> compleatDiamondExchangeDialog;
    gh::Ref<ConfirmDialog> confirmDialog;

    // Rows in the order Start made them. A row whose view could not be instantiated has no entry,
    // so positions need not match the shop item list.
    std::vector<gh::Ref<DiamondItemView>> itemViews;

    void Start() override;
    // The row's button: too few diamonds opens the not-enough dialog; otherwise the exchange,
    // once the player agrees when a confirm dialog is set.
    void Exchange(const ShopItemVO& row);

    static void Fields(gh::FieldSet<DiamondExchangeRecepter>& f) {
        f("diamondItemView", &DiamondExchangeRecepter::diamondItemView);
        f("itemParent", &DiamondExchangeRecepter::itemParent);
        f("notEnoughMoneyDialog", &DiamondExchangeRecepter::notEnoughMoneyDialog);
        f("compleatDiamondExchangeDialog", &DiamondExchangeRecepter::compleatDiamondExchangeDialog);
        f("confirmDialog", &DiamondExchangeRecepter::confirmDialog);
    }

  private:
    // False when the row cannot be exchanged now (too few diamonds, a story item or keepsake had).
    bool Exchangeable(const ShopItemVO& row, bool tellShort);
    void ExchangeNow(const ShopItemVO& row);
    // Every row that gives what `row` gives, now had.
    void DisableRowsOf(const ShopItemVO& row);
};

}  // namespace Orvo::WVRNEscape
