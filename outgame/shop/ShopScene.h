#pragma once
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "engine/services/Product.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "outgame/shop/StoreProductRowView.h"
#include "story/ui/ConfirmDialog.h"

namespace Orvo::OuteGame {
class OutGameController;
}

namespace Orvo::WVRNEscape {

// The shop "13_Buy": one row per product of the store once it is ready, each bought through the
// out-game controller. Rows are closed once the purchased total reaches the spending limit,
// unless the player said they are over twenty. With a confirm dialog set, a purchase is asked
// about before the store is called, and a granted one is thanked for with what it added.
class ShopScene : public gh::Component {
  public:
    static constexpr int32_t SPENDING_LIMIT = 10000;
    static constexpr const char* UNLIMITED_AGE = "over20";

    gh::TemplateRef<StoreProductRowView> storeProductRowView;
    gh::Ref<gh::GameObject> itemContents;
    gh::Ref<gh::GameObject> loadingWaitView;
    gh::Ref<gh::GameObject> loadingForwordWaitView;
    gh::Ref<gh::Button> restoreButton;
    gh::Ref<ConfirmDialog> confirmDialog;

    // True when the spending limit closes the shop.
    bool NotAvailaleForPurchase() const;

    void Start() override;

    static void Fields(gh::FieldSet<ShopScene>& f) {
        f("storeProductRowView", &ShopScene::storeProductRowView);
        f("itemContents", &ShopScene::itemContents);
        f("loadingWaitView", &ShopScene::loadingWaitView);
        f("loadingForwordWaitView", &ShopScene::loadingForwordWaitView);
        f("restoreButton", &ShopScene::restoreButton);
        f("confirmDialog", &ShopScene::confirmDialog);
    }

  private:
    static gh::Task<void> Open(gh::Ref<ShopScene> self);
    void ShowRows(OuteGame::OutGameController& controller);
    void Buy(const std::string& productID);
    void BuyNow(const std::string& productID);
    void OnPurchased(const gh::Product& product);
    void SetWaiting(bool waiting);
};

}  // namespace Orvo::WVRNEscape
