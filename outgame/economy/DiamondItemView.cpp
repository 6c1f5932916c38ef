/*
 * Fills one exchange row with its texts and price and turns a press of its button into a call to
 * the owner's callback. Text fields that are not set are skipped, and without a button no callback
 * is attached.
 */
#include "outgame/economy/DiamondItemView.h"

#include "data/strings/ContentTranslations.h"
#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::WVRNEscape::DiamondItemView, "DiamondItemView");

namespace Orvo::WVRNEscape {

namespace {
// Imported texts mark a line break with "¥n".
std::string WithLineBreaks(std::string text) {
    const std::string mark = "¥n";
    // The mark takes more than one byte, so its full size is replaced by a single newline and the
    // search resumes just after it: "A¥nB" becomes A, newline, B.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        text.replace(at, mark.size(), 1, '\n');
    return text;
}
}  // namespace

void DiamondItemView::SetProduct(const ShopItemVO& row,
                                 std::function<void(const ShopItemVO&)> purchaseCallBack) {
    shopItemVO = row;
    if (titleText) UISystem::ContentTranslations::Show(*titleText, row.Name(), &WithLineBreaks);
    if (priceText)
        UISystem::ContentTranslations::ShowFormat(*priceText, "{0}個",
                                                  {std::to_string(row.ExchangeDiamondCount())});
    if (descriptionText)
        UISystem::ContentTranslations::Show(*descriptionText, row.Discription(), &WithLineBreaks);
    if (!purchaseButton) return;
    // Without this removal, a second SetProduct would leave two listeners and one press would ask
    // for two purchases.
    if (listener) purchaseButton->onClick.RemoveListener(listener);
    gh::Ref<DiamondItemView> self = this;
    listener = purchaseButton->onClick.AddListener([self, purchaseCallBack] {
        if (self && purchaseCallBack) purchaseCallBack(self->shopItemVO);
    });
}

void DiamondItemView::SetDisableButton() {
    if (purchaseButton) purchaseButton->interactable = false;
}

}  // namespace Orvo::WVRNEscape
