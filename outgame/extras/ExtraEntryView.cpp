/*
 * Shows one extra as locked or open and starts it when its button is pressed. Start takes the
 * texts and price from the exchange row of the same kind and value, while Had asks what the player
 * owns; the two are independent, so an owned item can be opened even when no row matches. The lock
 * state is drawn once, in Start, but Open checks ownership again.
 */
#include "outgame/extras/ExtraEntryView.h"

#include <algorithm>

#include "data/strings/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registry.h"
#include "outgame/controller/OutGameController.h"
#include "outgame/records/KeepsakeRecord.h"
#include "story/ui/SceneLoaderWithTween.h"

GH_COMPONENT(Orvo::WVRNEscape::ExtraEntryView, "ExtraEntryView");
GH_METHOD(Orvo::WVRNEscape::ExtraEntryView, "Open", &Orvo::WVRNEscape::ExtraEntryView::Open);

namespace Orvo::WVRNEscape {

bool ExtraEntryView::Had(ItemType kind, int32_t value) {
    // Stories and keepsakes are numbered separately, so the same value can be owned as one kind
    // and not as the other. Kinds other than these two are never had.
    switch (kind) {
        case ItemType::ストーリー:
            if (auto* controller = gh::FindFirst<OuteGame::OutGameController>()) {
                const std::vector<int32_t>& stories = controller->PurchasedShopItems();
                return std::find(stories.begin(), stories.end(), value) != stories.end();
            }
            return false;
        case ItemType::おまけ:
            return WVRNEscapeOut::KeepsakeRecord::Owns(value);
        default:
            return false;
    }
}

void ExtraEntryView::Start() {
    // The search does not stop at a match, so if several rows give the same item, the last one
    // supplies the texts and the price.
    const ShopItemVO* row = nullptr;
    if (auto* controller = gh::FindFirst<OuteGame::OutGameController>())
        for (const ShopItemVO& candidate : controller->ShopItemVOs())
            if (candidate.ItemType() == itemType && candidate.Value() == value) row = &candidate;
    if (!row)
        gh::Log::Warning(gameObject()->name + ": no exchange row gives " + gh::EnumName(itemType) + " " +
                         std::to_string(value));
    if (row && titleText) titleText->text = row->Name();
    if (row && descriptionText) descriptionText->text = row->Discription();
    const bool unlocked = Unlocked();
    if (openButton) openButton->gameObject()->SetActive(unlocked);
    if (lockMark) lockMark->SetActive(!unlocked);
    if (lockedText) {
        // The hint needs the row's price, so a locked entry with no matching row shows its lock
        // mark but no hint.
        lockedText->gameObject()->SetActive(!unlocked && row);
        if (row)
            lockedText->text = UISystem::TextFormat::Format("交換所で◆{0}と交換",
                                                            {std::to_string(row->ExchangeDiamondCount())});
    }
    gh::Ref<ExtraEntryView> self = this;
    if (openButton)
        openButton->onClick.AddListener([self] {
            if (self) self->Open();
        });
}

void ExtraEntryView::Open() {
    if (!Unlocked()) return;
    // A keepsake opens in the viewer and needs no scene; a story with an empty scene name does
    // nothing.
    if (itemType == ItemType::おまけ) {
        if (viewer) viewer->Open();
        return;
    }
    if (!storyScene.empty()) SceneLoaderWithTween::LoadScene(storyScene, SceneLoadTweenType::CenterScale);
}

}  // namespace Orvo::WVRNEscape
