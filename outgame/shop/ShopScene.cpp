/*
 * Runs the shop screen from the wait for the store to the thanks for a purchase. Start launches a
 * coroutine that waits until purchasing is initialized, builds the rows and then subscribes to the
 * purchase and error signals. A row press goes through the confirm dialog, when there is one, to
 * the out-game controller, and the result comes back through those signals. The controller is
 * looked up at each use, and callbacks hold a checked reference to the screen, since either may be
 * gone by the time they run.
 */
#include "outgame/shop/ShopScene.h"

#include "data/strings/TextFormat.h"
#include "engine/object/Find.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/OutGameController.h"

GH_COMPONENT(Orvo::WVRNEscape::ShopScene, "ShopScene");

namespace Orvo::WVRNEscape {

namespace {
OuteGame::OutGameController* OutGame() { return gh::FindFirst<OuteGame::OutGameController>(); }
}  // namespace

// Both conditions must hold: a total of 10000 closes the rows for any age answer but "over20",
// while 9999 leaves them open. With no controller to ask, the rows stay open.
bool ShopScene::NotAvailaleForPurchase() const {
    auto* escapeOut = gh::FindFirst<WVRNEscapeOut::EscapeOutController>();
    if (!escapeOut) return false;
    return escapeOut->GetPurchasedMoneyAmount() >= SPENDING_LIMIT && escapeOut->GetUserAge() != UNLIMITED_AGE;
}

void ShopScene::Start() {
    if (loadingWaitView) loadingWaitView->SetActive(true);
    SetWaiting(false);
    if (restoreButton) {
        restoreButton->onClick.AddListener([] {
            if (auto* controller = OutGame()) controller->RestoreButtonClick();
        });
        restoreButton->gameObject()->SetActive(false);
    }
    StartCoroutine(Open(this));
}

gh::Task<void> ShopScene::Open(gh::Ref<ShopScene> self) {
    // The lambda captures nothing, so it stays valid if the screen goes away during the wait; self
    // is checked only afterwards.
    co_await gh::WaitUntil([] {
        auto* controller = OutGame();
        return controller && controller->IsIAPInitialized();
    });
    auto* controller = OutGame();
    if (!self || !controller) co_return;
    if (self->loadingWaitView) self->loadingWaitView->SetActive(false);
    self->ShowRows(*controller);
    // Both subscriptions are tied to this component, so they end with it.
    controller->PurchasedProduct()
        .Subscribe([self](const gh::Product& product) {
            if (self) self->OnPurchased(product);
        })
        .AddTo(self.get());
    controller->PurchasedError()
        .Subscribe([self] {
            if (self) self->SetWaiting(false);
        })
        .AddTo(self.get());
}

void ShopScene::ShowRows(OuteGame::OutGameController& controller) {
    const bool available = !NotAvailaleForPurchase();
    gh::Ref<ShopScene> self = this;
    for (const gh::Product& product : controller.StoreProducts()) {
        StoreProductRowView* row =
            storeProductRowView.Instantiate(itemContents ? itemContents->transform() : nullptr);
        if (!row) continue;
        row->gameObject()->name = product.id;  // one path per product for taps and scripts
        row->SetProduct(product, [self](const std::string& id) {
            if (self) self->Buy(id);
        });
        if (row->purchaseButton) row->purchaseButton->interactable = available;
    }
}

void ShopScene::Buy(const std::string& productID) {
    auto* controller = OutGame();
    if (!confirmDialog || !controller) {
        BuyNow(productID);
        return;
    }
    // The identifier stands in as the title if the store no longer lists the product.
    std::string title = productID, price;
    for (const gh::Product& product : controller->StoreProducts())
        if (product.id == productID) {
            title = product.title;
            price = UISystem::TextFormat::Format(StoreProductRowView::PRICE_FORMAT, {product.priceText});
        }
    using UISystem::TextFormat;
    gh::Ref<ShopScene> self = this;
    confirmDialog->Ask(
        TextFormat::Translate("購入の確認"),
        TextFormat::Format("「{0}」を{1}で購入しますか？", {TextFormat::Translate(title), price}),
        TextFormat::Translate("購入する"), [self, productID] {
            if (self) self->BuyNow(productID);
        });
}

void ShopScene::BuyNow(const std::string& productID) {
    // The wait view goes up before the request because the listener can raise its error signal
    // before its Purchase returns; in the other order, that signal's hiding would come first and
    // the view would stay up.
    SetWaiting(true);
    if (auto* controller = OutGame()) controller->PurchaseItem(productID);
}

void ShopScene::OnPurchased(const gh::Product& product) {
    SetWaiting(false);
    auto* controller = OutGame();
    if (!controller) return;
    // The amount rule and the records are the listener's, which grants each purchase once: what
    // it added is what the player is told of.
    const int32_t before = controller->CurrentMoney();
    // The listener publishes a purchase before running its own grant, so this call normally does
    // the granting and the later one finds the transaction marked. With 120 diamonds before and
    // 620 after, the player is told of 500; a refused or repeated grant gives 0 and no message.
    controller->GrantPurchase(product);
    const int32_t added = controller->CurrentMoney() - before;
    if (added > 0 && confirmDialog) {
        using UISystem::TextFormat;
        confirmDialog->Tell(TextFormat::Translate("ご購入ありがとうございます"),
                            TextFormat::Format("ダイヤを{0}個追加しました。", {std::to_string(added)}),
                            TextFormat::Translate("とじる"));
    }
}

void ShopScene::SetWaiting(bool waiting) {
    if (loadingForwordWaitView) loadingForwordWaitView->SetActive(waiting);
}

}  // namespace Orvo::WVRNEscape
