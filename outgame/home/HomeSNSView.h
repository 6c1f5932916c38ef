#pragma once
#include "core/OutGameBase.h"
#include "engine/object/Fields.h"
#include "engine/object/Ref.h"
#include "outgame/shop/ShareController.h"
#include "story/ui/ConfirmDialog.h"

namespace Orvo::WVRNEscape {

// The home screen's share button. The first share earns 3 diamonds, granted when the share is
// asked for, whether or not the player completes it; the badge announces it until then. Once the
// share sheet is open, the result dialog (when set) says what the share granted.
class HomeSNSView : public WVRNEscapeOut::BaseView {
  public:
    static constexpr int kFirstShareDiamonds = 3;
    static constexpr const char* kShareText = "GlassHarborNight 〜星霜の回廊〜";

    gh::Ref<gh::GameObject> firstSNSDisplay;
    gh::Ref<ShareController> shareController;
    gh::Ref<ConfirmDialog> resultDialog;

    void Start() override;
    void ShareHome();

    static void Fields(gh::FieldSet<HomeSNSView>& f) {
        f("firstSNSDisplay", &HomeSNSView::firstSNSDisplay);
        f("shareController", &HomeSNSView::shareController);
        f("resultDialog", &HomeSNSView::resultDialog);
    }
};

}  // namespace Orvo::WVRNEscape
