#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/services/Product.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The picture a row shows for one product.
struct StoreProductIcon {
    std::string productID;
    std::shared_ptr<gh::Sprite> sprite;

    static void Fields(gh::FieldSet<StoreProductIcon>& f) {
        f("productID", &StoreProductIcon::productID);
        f("sprite", &StoreProductIcon::sprite);
    }
};

// One row of the shop: a product's title, description and price, and its buy button.
class StoreProductRowView : public gh::Component {
  public:
    // The price as the shop writes it, "{0}" for the store's price text (a translated format).
    static constexpr const char* PRICE_FORMAT = "{0}円";

    gh::Ref<gh::Button> purchaseButton;
    gh::Ref<gh::Text> titleText;
    gh::Ref<gh::Text> descriptionText;
    gh::Ref<gh::Text> priceText;
    // Optional: the row's picture, chosen by product; a product without one keeps the default.
    gh::Ref<gh::Image> iconImage;
    std::vector<StoreProductIcon> productIcons;

    void SetProduct(const gh::Product& p, std::function<void(const std::string&)> purchaseCallback);
    void PurchaseButtonClick();

    const std::string& ProductID() const { return m_ProductID; }

    static void Fields(gh::FieldSet<StoreProductRowView>& f) {
        f("purchaseButton", &StoreProductRowView::purchaseButton);
        f("titleText", &StoreProductRowView::titleText);
        f("descriptionText", &StoreProductRowView::descriptionText);
        f("priceText", &StoreProductRowView::priceText);
        f("iconImage", &StoreProductRowView::iconImage);
        f("productIcons", &StoreProductRowView::productIcons);
    }

  private:
    std::string m_ProductID;
    std::function<void(const std::string&)> m_PurchaseCallback;
    std::string m_Receipt;
};
