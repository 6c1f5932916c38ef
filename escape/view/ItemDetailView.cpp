/*
 * Shows one item enlarged. Open plays a sound and the opening animation and fills in picture and
 * text; Close starts the closing animation and schedules the destruction of the object, and
 * OnDestroy then runs the registered callback.
 */
#include "escape/view/ItemDetailView.h"

#include <string>

#include "data/strings/ContentTranslations.h"
#include "engine/object/Registry.h"
#include "engine/object/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "escape/controller/EscapeGameController.h"

GH_COMPONENT(Orvo::EscapeFramework::ItemDetailView, "ItemDetailView");
GH_METHOD(Orvo::EscapeFramework::ItemDetailView, "Close", &Orvo::EscapeFramework::ItemDetailView::Close);

namespace Orvo::EscapeFramework {

namespace {
// Imported texts mark a line break with the yen sign and n.
std::string WithLineBreaks(std::string text) {
    // The yen sign takes two bytes in UTF-8, so the mark is three bytes long and shrinks to a
    // single newline. The hex escape ends before the n, which is no hex digit.
    static const std::string kMark = "\xC2\xA5n";
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + 1))
        text.replace(at, kMark.size(), 1, '\n');
    return text;
}

// The clip is passed as a pointer to its getter, so it is fetched only once both controller and
// definitions are found; without either there is no sound.
void PlaySE(const ItemDetailView* view,
            std::shared_ptr<gh::AudioClip> (IEscapeGameDefinsDataStore::*clip)() const) {
    auto* controller = ViewExtensions::GetController<EscapeGameController>(view);
    if (!controller) return;
    if (auto* definitions = controller->GetEscapeGameDefins()) controller->PlaySE((definitions->*clip)());
}
}  // namespace

void ItemDetailView::Start() {
    if (auto* rect = dynamic_cast<gh::RectTransform*>(transform())) rect->StretchToParent();
}

void ItemDetailView::Open(const IItemDataVO* item) {
    PlaySE(this, &IEscapeGameDefinsDataStore::DiscoverSE);
    gameObject()->SetActive(true);
    if (contents) contents->SetActive(true);
    if (animator) animator->Play("ItemDetailViewOpen");
    if (item && itemImage) itemImage->sprite = item->Sprite();
    if (item && itemDescription)
        UISystem::ContentTranslations::Show(*itemDescription, item->ItemDescription(), &WithLineBreaks);
    currentItem = item;
    isOpened = true;
}

void ItemDetailView::Close() {
    PlaySE(this, &IEscapeGameDefinsDataStore::CancelSE);
    if (animator) animator->Play("ItemDetailViewClose");
    // Cleared at once although the object lives on for kCloseSeconds, so the item window stops
    // combining items with a detail that is on its way out.
    isOpened = false;
    gh::Destroy(gameObject(), kCloseSeconds);
}

void ItemDetailView::OnDestroy() {
    if (ondestroy) ondestroy();
}

}  // namespace Orvo::EscapeFramework
