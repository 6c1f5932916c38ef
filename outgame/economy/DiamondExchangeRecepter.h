/*
 * Declares the screen's scene references and the list of rows it has built. Start fills the list
 * from the template, and Exchange goes back through it to disable the rows whose story has just
 * been bought.
 */
#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "outgame/economy/DiamondItemView.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// The exchange screen: one row per exchange item; diamonds buy tickets (no cap) or story items
// (once each).
class DiamondExchangeRecepter : public gh::Component {
  public:
    gh::TemplateRef<DiamondItemView> diamondItemView;
    gh::Ref<gh::GameObject> itemParent;
    gh::Ref<Dialog> notEnoughMoneyDialog;
    gh::Ref<Dialog> compleatDiamondExchangeDialog;

    // Rows in the order Start made them. A row whose view could not be instantiated has no entry,
    // so positions need not match the shop item list.
    std::vector<gh::Ref<DiamondItemView>> itemViews;

    void Start() override;
    void Exchange(const ShopItemVO& row);

    static void Fields(gh::FieldSet<DiamondExchangeRecepter>& f) {
        f("diamondItemView", &DiamondExchangeRecepter::diamondItemView);
        f("itemParent", &DiamondExchangeRecepter::itemParent);
        f("notEnoughMoneyDialog", &DiamondExchangeRecepter::notEnoughMoneyDialog);
        f("compleatDiamondExchangeDialog", &DiamondExchangeRecepter::compleatDiamondExchangeDialog);
    }
};

}  // namespace Orvo::WVRNEscape
