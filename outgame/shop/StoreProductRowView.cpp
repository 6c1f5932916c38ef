/*
 * Fills one shop row from a store product and passes its button press to the callback given with
 * it, which receives the product's identifier.
 */
#include "outgame/shop/StoreProductRowView.h"

#include "data/strings/ContentTranslations.h"
#include "engine/object/Registry.h"
#include "engine/ui/UiEvent.h"

GH_COMPONENT(StoreProductRowView, "StoreProductRowView");
GH_METHOD(StoreProductRowView, "PurchaseButtonClick", &StoreProductRowView::PurchaseButtonClick);

void StoreProductRowView::SetProduct(const gh::Product& p,
                                     std::function<void(const std::string&)> purchaseCallback) {
    if (titleText) titleText->text = p.title;
    if (descriptionText) descriptionText->text = p.description;
    if (priceText) Orvo::UISystem::ContentTranslations::ShowFormat(*priceText, PRICE_FORMAT, {p.priceText});
    // The icon stays as it was when no entry matches; if several match, the last one with a sprite
    // wins.
    for (const StoreProductIcon& icon : productIcons)
        if (iconImage && icon.productID == p.id && icon.sprite) iconImage->sprite = icon.sprite;
    m_Receipt = p.receipt;
    m_ProductID = p.id;
    m_PurchaseCallback = std::move(purchaseCallback);
}

void StoreProductRowView::PurchaseButtonClick() {
    // A press before SetProduct has supplied a callback and identifier does nothing.
    if (m_PurchaseCallback && !m_ProductID.empty()) m_PurchaseCallback(m_ProductID);
}
