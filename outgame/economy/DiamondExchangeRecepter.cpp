#include "outgame/economy/DiamondExchangeRecepter.h"

#include <algorithm>

#include "data/strings/ContentTranslations.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameController.h"

GH_COMPONENT(Orvo::WVRNEscape::DiamondExchangeRecepter, "DiamondExchangeRecepter");

namespace Orvo::WVRNEscape {

namespace {
bool Owned(const std::vector<int32_t>& items, int32_t storyID) {
    return std::find(items.begin(), items.end(), storyID) != items.end();
}
}  // namespace

void DiamondExchangeRecepter::Start() {
    auto* controller = gh::FindFirst<OuteGame::OutGameController>();
    if (!controller || !diamondItemView || !itemParent) return;
    gh::Ref<DiamondExchangeRecepter> self = this;
    for (const ShopItemVO& row : controller->ShopItemVOs()) {
        DiamondItemView* view = diamondItemView.Instantiate(itemParent->transform());
        if (!view) continue;
        view->transform()->localScale = {1, 1, 1};
        // Named by the row's id, so that each row can be told apart (play scripts, the debugger).
        view->gameObject()->name = "Row" + std::to_string(row.ID());
        if (row.ItemType() == ItemType::ストーリー && Owned(controller->PurchasedShopItems(), row.Value()))
            view->SetDisableButton();
        view->SetProduct(row, [self](const ShopItemVO& chosen) {
            if (self) self->Exchange(chosen);
        });
        itemViews.emplace_back(view);
    }
}

void DiamondExchangeRecepter::Exchange(const ShopItemVO& row) {
    auto* controller = gh::FindFirst<OuteGame::OutGameController>();
    auto* tickets = gh::FindFirst<WVRNEscapeOut::EscapeOutController>();
    if (!controller) return;
    if (controller->CurrentMoney() < row.ExchangeDiamondCount()) {
        if (notEnoughMoneyDialog) notEnoughMoneyDialog->Open();
        return;
    }
    // A story item already owned stays owned; paying for it again would buy nothing.
    if (row.ItemType() == ItemType::ストーリー && Owned(controller->PurchasedShopItems(), row.Value()))
        return;
    if (compleatDiamondExchangeDialog) {
        compleatDiamondExchangeDialog->Open();
        compleatDiamondExchangeDialog->SetBodyText(UISystem::ContentTranslations::Format(
            "{0}をダイヤ{1}と交換しました。",
            {UISystem::ContentTranslations::Of(row.Name()), std::to_string(row.ExchangeDiamondCount())}));
    }
    controller->AddMoney(-row.ExchangeDiamondCount());
    switch (row.ItemType()) {
        case ItemType::チケット:
            if (tickets) tickets->SetTicketCount(tickets->GetTicketCount() + row.Value());
            break;
        case ItemType::ストーリー:
            controller->AddPurchasedShopItem(row.Value());
            for (auto& view : itemViews)
                if (view && view->Product().ItemType() == ItemType::ストーリー &&
                    view->Product().Value() == row.Value())
                    view->SetDisableButton();
            break;
        case ItemType::NONE:
            break;
    }
}

}  // namespace Orvo::WVRNEscape
