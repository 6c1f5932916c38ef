#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/economy/ItemType.h"
#include "story/ui/Dialog.h"

namespace Orvo::WVRNEscape {

// One entry of the extras: a story item or a keepsake of the exchange, named and described as
// its exchange row is. Once had, its button opens it (a story plays in its own scene, a keepsake
// is shown whole in the viewer); before that it is locked and says what it costs at the exchange.
class ExtraEntryView : public gh::Component {
  public:
    ItemType itemType = ItemType::ストーリー;
    int32_t value = 0;       // the exchange row's 値: the story's or the keepsake's number
    std::string storyScene;  // a story: the scene that plays it
    gh::Ref<Dialog> viewer;  // a keepsake: the dialog that shows it whole
    gh::Ref<gh::Text> titleText;
    gh::Ref<gh::Text> descriptionText;
    gh::Ref<gh::Text> lockedText;  // how to get it, while locked
    gh::Ref<gh::Button> openButton;
    gh::Ref<gh::GameObject> lockMark;

    // Whether the player has what an exchange row of this kind and value gives.
    static bool Had(ItemType kind, int32_t value);
    bool Unlocked() const { return Had(itemType, value); }

    void Start() override;
    void Open();

    static void Fields(gh::FieldSet<ExtraEntryView>& f) {
        f("itemType", &ExtraEntryView::itemType);
        f("value", &ExtraEntryView::value);
        f("storyScene", &ExtraEntryView::storyScene);
        f("viewer", &ExtraEntryView::viewer);
        f("titleText", &ExtraEntryView::titleText);
        f("descriptionText", &ExtraEntryView::descriptionText);
        f("lockedText", &ExtraEntryView::lockedText);
        f("openButton", &ExtraEntryView::openButton);
        f("lockMark", &ExtraEntryView::lockMark);
    }
};

}  // namespace Orvo::WVRNEscape
