/*
 * Builds the exchange list and carries a purchase from the button press to the payout. Start makes
 * a view for each shop row and hands it a callback into Exchange, which checks price and ownership
 * and, when a confirm dialog is set, asks the player; ExchangeNow then takes the diamonds and
 * gives the item. Balance, tickets and owned items are kept outside this component and looked up
 * afresh for each check, so it stores only the views it made.
 */
#include "outgame/economy/DiamondExchangeRecepter.h"

#include <algorithm>

#include "data/strings/ContentTranslations.h"
#include "data/strings/TextFormat.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameController.h"
#include "outgame/records/KeepsakeRecord.h"

GH_COMPONENT(Orvo::WVRNEscape::DiamondExchangeRecepter, "DiamondExchangeRecepter");

namespace Orvo::WVRNEscape {

namespace {
bool Owned(const std::vector<int32_t>& items, int32_t storyID) {
    return std::find(items.begin(), items.end(), storyID) != items.end();
}

// A story item or a keepsake is had once; paying for it again would buy nothing.
bool AlreadyHad(const OuteGame::OutGameController& controller, const ShopItemVO& row) {
    // The meaning of Value depends on the kind: story 3 and keepsake 3 are different items, so
    // each kind asks its own record. Tickets fall to the default and can be bought repeatedly.
    switch (row.ItemType()) {
        case ItemType::ストーリー:
            return Owned(controller.PurchasedShopItems(), row.Value());
        case ItemType::おまけ:
            return WVRNEscapeOut::KeepsakeRecord::Owns(row.Value());
        default:
            return false;
    }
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
        // SetProduct leaves the button's interactable flag alone, so disabling the row before
        // filling it holds.
        if (AlreadyHad(*controller, row)) view->SetDisableButton();
        view->SetProduct(row, [self](const ShopItemVO& chosen) {
            if (self) self->Exchange(chosen);
        });
        itemViews.emplace_back(view);
    }
}

bool DiamondExchangeRecepter::Exchangeable(const ShopItemVO& row, bool tellShort) {
    auto* controller = gh::FindFirst<OuteGame::OutGameController>();
    if (!controller) return false;
    // The price is tested before ownership, and a balance equal to the price is enough: 5 diamonds
    // pay for a row costing 5.
    if (controller->CurrentMoney() < row.ExchangeDiamondCount()) {
        if (tellShort && notEnoughMoneyDialog) notEnoughMoneyDialog->Open();
        return false;
    }
    return !AlreadyHad(*controller, row);
}

void DiamondExchangeRecepter::Exchange(const ShopItemVO& row) {
    if (!Exchangeable(row, true)) return;
    if (!confirmDialog) {
        ExchangeNow(row);
        return;
    }
    using UISystem::TextFormat;
    gh::Ref<DiamondExchangeRecepter> self = this;
    // The row is captured by value because the answer comes after this call has returned, when the
    // reference may no longer be valid.
    confirmDialog->Ask(
        TextFormat::Translate("交換の確認"),
        TextFormat::Format("「{0}」をダイヤ{1}個と交換しますか？",
                           {TextFormat::Translate(row.Name()), std::to_string(row.ExchangeDiamondCount())}),
        TextFormat::Translate("交換する"), [self, row] {
            // Checked again: the count may have changed while the question was open.
            if (self && self->Exchangeable(row, true)) self->ExchangeNow(row);
        });
}

// Makes no check of price or ownership itself, so a caller must have just had true from
// Exchangeable.
void DiamondExchangeRecepter::ExchangeNow(const ShopItemVO& row) {
    auto* controller = gh::FindFirst<OuteGame::OutGameController>();
    auto* tickets = gh::FindFirst<WVRNEscapeOut::EscapeOutController>();
    if (!controller) return;
    if (compleatDiamondExchangeDialog) {
        compleatDiamondExchangeDialog->Open();
        compleatDiamondExchangeDialog->SetBodyText(UISystem::ContentTranslations::Format(
            "{0}をダイヤ{1}と交換しました。",
            {UISystem::ContentTranslations::Of(row.Name()), std::to_string(row.ExchangeDiamondCount())}));
    }
    controller->AddMoney(-row.ExchangeDiamondCount());
    switch (row.ItemType()) {
        case ItemType::チケット:
            // For tickets, Value is an amount to add: with 3 held, a row of value 5 sets the count
            // to 8.
            if (tickets) tickets->SetTicketCount(tickets->GetTicketCount() + row.Value());
            break;
        case ItemType::ストーリー:
            controller->AddPurchasedShopItem(row.Value());
            DisableRowsOf(row);
            break;
        case ItemType::おまけ:
            WVRNEscapeOut::KeepsakeRecord::Add(row.Value());
            DisableRowsOf(row);
            break;
        case ItemType::NONE:
            break;
    }
}

void DiamondExchangeRecepter::DisableRowsOf(const ShopItemVO& row) {
    // Rows are matched by kind and value, not by id, so two rows offering the same story at
    // different prices are both disabled by one purchase.
    for (auto& view : itemViews)
        if (view && view->Product().ItemType() == row.ItemType() && view->Product().Value() == row.Value())
            view->SetDisableButton();
}

}  // namespace Orvo::WVRNEscape
